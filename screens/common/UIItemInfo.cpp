/*
 * Switches a detail panel between a hint and the data of one item. Initialization builds four stat
 * rows from a pool and starts with the hint; UpdateUI shows an item by its code, and a Refresh
 * message returns to the hint. The stat rows are created once and reused for every item, being
 * hidden and shown rather than taken anew. The item code serves as table key, text code and sprite
 * name at once.
 */
#include "screens/common/UIItemInfo.h"

#include <string>

#include "app/Constants.h"
#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "framework/text/TextManager.h"
#include "screens/common/UIItemStatSlot.h"
#include "screens/shop/UIShop.h"

namespace {

// Texts of the empty panel: in the shop on its Necessity tab, on its other tab, in the bag.
constexpr int32_t kEMPTY_NECESSITY_TEXT = 1508;
constexpr int32_t kEMPTY_SHOP_TEXT = 1509;
constexpr int32_t kEMPTY_BAG_TEXT = 1510;
constexpr int32_t kTOOL_TYPE_TEXT = 2001;
constexpr int32_t kOTHER_TYPE_TEXT = 2002;
constexpr int32_t kTOOL_STAT_CAPTION = 1620;
constexpr int32_t kOTHER_STAT_CAPTION = 1619;

std::string BundleText(int32_t code) {
  return Quillmark::TextManager::Instance()->GetBundleText(code);
}
void SetText(const engine::Ref<ui::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
// An open shop decides the hint. If there is none, the panel is taken to be in the bag.
int32_t EmptyText() {
  const UIShop* shop = Quillmark::GameManager::Instance()->GetObject<UIShop>();
  if (!shop) return kEMPTY_BAG_TEXT;
  return shop->ShopType() == kSHOP_TYPE::Necessity ? kEMPTY_NECESSITY_TEXT : kEMPTY_SHOP_TEXT;
}

}  // namespace

void UIItemInfo::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_RootOfItem", m_RootOfItem);
  v.Field("m_LabelOfEmptyItem", m_LabelOfEmptyItem);
  v.Field("m_SpriteOfItem", m_SpriteOfItem);
  v.Field("m_LabelOfItemTitle", m_LabelOfItemTitle);
  v.Field("m_LabelOfItemDesc", m_LabelOfItemDesc);
  v.Field("m_LabelOfItemType", m_LabelOfItemType);
  v.Field("m_TableOfInfo", m_TableOfInfo);
  v.Field("m_LabelOfInfo", m_LabelOfInfo);
  v.Field("m_GridOfStat", m_GridOfStat);
  v.Field("m_RootOfStat", m_RootOfStat);
}

void UIItemInfo::Initialization() {
  SLayer::Initialization();
  // A panel inside the shop or the bag: the back key and the top layer stay theirs.
  IsEscapeEvent = false;
  IsTopCheckable = false;
  Quillmark::PoolManager::Instance()->Create<UIItemStatSlot>(
      Constants::kPREFAB_UI_COMMON_ITEM_STAT_SLOT, 4);
  Refresh();
  // The order of this list is the order of the rows in the grid. Each row keeps its stat's number
  // as its index, which UpdateUI later matches.
  for (kLIFE_STAT_TYPE lifeStat : {kLIFE_STAT_TYPE::Health, kLIFE_STAT_TYPE::Food,
                                   kLIFE_STAT_TYPE::Water, kLIFE_STAT_TYPE::Cold}) {
    auto* row = Quillmark::PoolManager::Instance()->Pop<UIItemStatSlot>(&m_GridOfStat->transform());
    // The list then holds fewer rows, and stats without a row are not shown.
    if (!row) break;
    row->UpdateUI(static_cast<int32_t>(lifeStat));
    m_ListOfItemStatSlot.push_back(row);
  }
  m_GridOfStat->Reposition();
}

void UIItemInfo::Notify(const Quillmark::EnumMessage& message) {
  if (Quillmark::EnumExtension::Parse<kNOTIFY>(message) == kNOTIFY::Refresh) Refresh();
}

void UIItemInfo::Refresh() {
  // The hint and the item root are opposites: one is shown exactly where the other is hidden, here
  // and in UpdateUI.
  if (m_LabelOfEmptyItem) {
    m_LabelOfEmptyItem->SetText(BundleText(EmptyText()));
    m_LabelOfEmptyItem->SetEnabled(true);
  }
  if (m_RootOfItem) m_RootOfItem->SetActive(false);
}

void UIItemInfo::UpdateUI(int32_t itemCode) {
  const TableManager& tables = *TableManager::Instance();
  m_Type = tables.GetItemTypeData(itemCode);
  if (m_RootOfItem) m_RootOfItem->SetActive(true);
  if (m_LabelOfEmptyItem) m_LabelOfEmptyItem->SetEnabled(false);
  // Item 1001, for example, uses the sprite "1001" and has its title under text 1001.
  if (m_SpriteOfItem) m_SpriteOfItem->SetSpriteName(std::to_string(itemCode));
  SetText(m_LabelOfItemTitle, BundleText(itemCode));
  // A code with no table row still shows its icon and title, with an empty description and no stat
  // rows.
  const ItemTableData* row = tables.GetItemData(itemCode);
  SetText(m_LabelOfItemDesc, row ? BundleText(row->DESC_INDEX) : std::string());
  const bool isTool = m_Type == ItemTableData::kTYPE::Tool;
  SetText(m_LabelOfItemType, BundleText(isTool ? kTOOL_TYPE_TEXT : kOTHER_TYPE_TEXT));
  SetText(m_LabelOfInfo, BundleText(isTool ? kTOOL_STAT_CAPTION : kOTHER_STAT_CAPTION));
  if (m_RootOfStat) m_RootOfStat->SetActive(true);
  // All rows are hidden first, because the loop below touches only the stats this item has. Going
  // from an item with Food and Water to one with Food alone would otherwise leave the old Water
  // row showing.
  for (UIItemStatSlot* statRow : m_ListOfItemStatSlot) statRow->Hide();
  if (row) {
    for (const QtyData& lifeStat : row->LIFE_STAT) {
      for (UIItemStatSlot* statRow : m_ListOfItemStatSlot) {
        // Setting the quantity also shows the row, unless it is 0. A stat that matches no row is
        // skipped, and if an index occurs twice the later entry wins.
        if (statRow->Index() == lifeStat.INDEX) statRow->Qty(lifeStat.QTY);
      }
    }
  }
  // The grid is laid out before the table around it, so the table works with the rows' final
  // places.
  m_GridOfStat->Reposition();
  if (m_TableOfInfo) m_TableOfInfo->Reposition();
}

void UIItemInfo::DisposeObject() {
  // Returns the pooled rows before the panel itself is torn down, so they are not lost with it.
  Quillmark::GameManager::DisposeObjectList(m_ListOfItemStatSlot);
  SLayer::DisposeObject();
  Quillmark::GameManager::Instance()->Pop(this);
}
