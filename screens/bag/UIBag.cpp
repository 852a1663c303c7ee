/*
 * Shows the owned necessities and tools as slots and lets the player use the selected one.
 * Initialization builds the stat bars, opens the info panel, subscribes to notices and fills the
 * screen through UpdateUI. Touching a slot leads to ActiveSlot, which stores the selection;
 * OnTouchUse sends it to the server, and the answer arrives in UpdateResult, which refreshes what
 * that type of item changes. An m_ItemCode of 0 means no selection, and the use button is drawn
 * from it and the equipped tool.
 */
#include "screens/bag/UIBag.h"

#include <algorithm>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextManager.h"
#include "framework/widgets/UIToast.h"
#include "net/NetworkManager.h"
#include "net/packets/PacketToast.h"
#include "screens/bag/UIBagStatBarSlot.h"
#include "screens/common/UIBottomBar.h"
#include "screens/common/UIItemInfo.h"
#include "screens/common/UIItemSlot.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/analytics/AppEventManager.h"

namespace {

constexpr int32_t kNOTHING_SELECTED_TEXT = 1510;
constexpr int32_t kEQUIPPED_ALREADY_TEXT = 1537;
// A format text: UpdateResult fills in the name of the item used.
constexpr int32_t kUSED_TEXT = 1523;
constexpr int32_t kNO_TOOL_TEXT = 8012;

Quillmark::PoolManager& Pools() {
  return *Quillmark::PoolManager::Instance();
}
DataManager& Data() {
  return *DataManager::Instance();
}
std::string BundleText(int32_t code) {
  return Quillmark::TextManager::Instance()->GetBundleText(code);
}
void PlaySound(kSOUND sound) {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, sound, 1.0f);
}

}  // namespace

void UIBag::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_ScrollViewOfInven", m_ScrollViewOfInven);
  v.Field("m_GridOfInven", m_GridOfInven);
  v.Field("m_GridOfStatBar", m_GridOfStatBar);
  v.Field("m_TransOfItemInfo", m_TransOfItemInfo);
  v.Field("m_SpriteOfBtnUse", m_SpriteOfBtnUse);
  v.Field("m_LabelOfBtnUse", m_LabelOfBtnUse);
  v.Field("m_SpriteOfTool", m_SpriteOfTool);
  v.Field("m_LabelOfTool", m_LabelOfTool);
  v.Field("m_RootOfEmpty", m_RootOfEmpty);
  v.Field("kACTIVE_BTN_USE_IMAGE_NAME", kACTIVE_BTN_USE_IMAGE_NAME);
  v.Field("kACTIVE_BTN_USE_COLOR", kACTIVE_BTN_USE_COLOR);
  v.Field("kACTIVE_BTN_USE_EFFECT_COLOR", kACTIVE_BTN_USE_EFFECT_COLOR);
  v.Field("kDEACTIVE_BTN_USE_IMAGE_NAME", kDEACTIVE_BTN_USE_IMAGE_NAME);
  v.Field("kDEACTIVE_BTN_USE_COLOR", kDEACTIVE_BTN_USE_COLOR);
  v.Field("kDEACTIVE_BTN_USE_EFFECT_COLOR", kDEACTIVE_BTN_USE_EFFECT_COLOR);
}

// Maps method names to handlers; neither takes the argument. A false result tells the caller that
// the name is unknown here, so a new handler called by name needs its own branch.
bool UIBag::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method == "OnTouchUse") {
    OnTouchUse();
  } else if (method == "OnEscapeEvent") {
    OnEscapeEvent();
  } else {
    return false;
  }
  return true;
}

void UIBag::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = true;
  // Both pools are created before anything is popped: the bars just below, the item slots later in
  // UpdateUI.
  Pools().Create<UIBagStatBarSlot>(Constants::kPREFAB_UI_BAG_STAT_BAR_SLOT, 4);
  Pools().Create<UIItemSlot>(Constants::kPREFAB_UI_COMMON_ITEM_SLOT, 4);
  for (const Stat* stat : Data().GetUserStateTypeList(StateTableData::kTYPE::LIFE_STAT)) {
    auto* bar = Pools().Pop<UIBagStatBarSlot>(&m_GridOfStatBar->transform());
    // Running out of bars ends the loop but not the setup; the bars already made stay in use.
    if (!bar) break;
    bar->UpdateUI(*stat);
    m_ListOfBagStatBarSlot.push_back(bar);
  }
  m_GridOfStatBar->Reposition();
  OpenItemInfo();
  // The shop's buy-and-use and a merge that changes the items reach the bag as notices.
  m_PacketNotice = NetworkManager::OnPacketNotice.Subscribe(
      Quillmark::BindToOwner(*this, [this](kPACKET_NOTICE notice) {
        if (notice == kPACKET_NOTICE::BagUpdateResult) Notify(kNOTIFY::UpdateResult);
      }));
  m_MergeNotice = DataManager::OnMergeNotice.Subscribe(
      Quillmark::BindToOwner(*this, [this](kMERGE_NOTICE notice) {
        if (notice == kMERGE_NOTICE::BagUpdateUI) Notify(kNOTIFY::UpdateUI);
      }));
  UpdateUI();
  TutorialManager::Instance()->Play(TutorialData::kTYPE::Bag, {});
}

// Push hands the panel to a callback, which places it under m_TransOfItemInfo and sets m_Callback.
// From then on ActiveSlot can pass the selected code to the panel; until then m_Callback is empty.
void UIBag::OpenItemInfo() {
  Quillmark::GameManager::Instance()->Push<UIItemInfo>(
      [this](UIItemInfo* info) {
        if (!info) return;
        info->transform().SetParent(m_TransOfItemInfo.Get());
        info->transform().localPosition = {0, 0, 0};
        // Bound to the panel and not to the bag, because the panel is what the lambda uses.
        m_Callback = Quillmark::BindToOwner(*info, [info](int32_t code) { info->UpdateUI(code); });
      },
      Constants::kPREFAB_UI_COMMON_ITEM_INFO);
}

void UIBag::Notify(const Quillmark::EnumMessage& message) {
  // A message that does not parse gives an empty optional, which equals none of the values below
  // and is ignored.
  const std::optional<kNOTIFY> notice = Quillmark::EnumExtension::Parse<kNOTIFY>(message);
  if (notice == kNOTIFY::DeactiveSelect) DeactiveSelect();
  // The message carries no item code, so the current selection is taken as the item used.
  if (notice == kNOTIFY::UpdateResult) UpdateResult(m_ItemCode);
  if (notice == kNOTIFY::UpdateUI) UpdateUI();
}

// The order matters. Slots are filled first because UpdateTool marks the equipped one among them,
// and they are sorted before Reposition so that the grid lays out the new order. The selection is
// kept, and UpdateBtnUse judges it again against the current tool.
void UIBag::UpdateUI() {
  FillItemSlots();
  if (!m_ListOfItemSlot.empty()) {
    SortItemSlots();
    m_GridOfInven->Reposition();
  }
  if (m_RootOfEmpty) m_RootOfEmpty->SetActive(m_ListOfItemSlot.empty());
  UpdateTool();
  UpdateBtnUse();
}

void UIBag::FillItemSlots() {
  // UpdateUI can run again while the bag is open, so the slots of the previous fill are disposed
  // of first.
  Quillmark::GameManager::DisposeObjectList(m_ListOfItemSlot);
  for (ItemTableData::kTYPE type : {ItemTableData::kTYPE::Necessity, ItemTableData::kTYPE::Tool}) {
    for (const Item* item : Data().GetUserItemTypeList(type)) {
      auto* slot = Pools().Pop<UIItemSlot>(&m_GridOfInven->transform());
      // Leaves both loops when the pool gives no slot; the slots made so far remain shown.
      if (!slot) return;
      slot->UpdateUI(item->ITEM_CODE, item->QTY, true,
                     Quillmark::BindToOwner(*this, [this](int32_t code) { ActiveSlot(code); }));
      m_ListOfItemSlot.push_back(slot);
    }
  }
}

// By slot name, descending: the reverse of the text order of the names.
void UIBag::SortItemSlots() {
  // Sorts a copy, so m_ListOfItemSlot keeps its fill order and only the sibling indices change.
  // Slots with equal names keep their fill order too, as the sort is stable.
  std::vector<UIItemSlot*> sorted = m_ListOfItemSlot;
  std::stable_sort(sorted.begin(), sorted.end(), [](UIItemSlot* a, UIItemSlot* b) {
    // Names compare as text, not as numbers: "9" comes before "10" here, because the character 9
    // is greater than 1.
    return a->CacheGameObject().Name() > b->CacheGameObject().Name();
  });
  for (size_t i = 0; i < sorted.size(); ++i) {
    sorted[i]->transform().SetSiblingIndex(static_cast<int>(i));
  }
}

// Returns null when no slot shows the item, so callers have to check.
UIItemSlot* UIBag::FindSlot(int32_t itemCode) const {
  auto found = std::find_if(m_ListOfItemSlot.begin(), m_ListOfItemSlot.end(),
                            [itemCode](UIItemSlot* slot) { return slot->ItemCode() == itemCode; });
  return found == m_ListOfItemSlot.end() ? nullptr : *found;
}

void UIBag::DeactiveSelect() {
  for (UIItemSlot* slot : m_ListOfItemSlot) slot->IsSelect(false);
  Quillmark::GameManager::Instance()->Notify<UIItemInfo>(UIItemInfo::kNOTIFY::Refresh);
  // Cleared before UpdateBtnUse, which reads it and draws the button inactive for 0. m_Type keeps
  // its last value, so m_ItemCode is the field that tells whether something is selected.
  m_ItemCode = 0;
  UpdateBtnUse();
}

void UIBag::ActiveSlot(int32_t itemCode) {
  m_ItemCode = itemCode;
  // Remembered for UpdateResult, which picks its branch by this type.
  m_Type = TableManager::Instance()->GetItemTypeData(itemCode);
  if (m_Callback) m_Callback(itemCode);
  UpdateBtnUse();
}

void UIBag::UpdateBtnUse() {
  // Active needs both a selection and an item that is not the equipped tool. These are the same
  // two conditions that OnTouchUse checks, so the look and the behaviour of the button must change
  // together.
  const bool isActive = m_ItemCode != 0 && !Data().UserData().TOOL.IsEquip(m_ItemCode);
  if (m_SpriteOfBtnUse) {
    m_SpriteOfBtnUse->SetSpriteName(isActive ? kACTIVE_BTN_USE_IMAGE_NAME
                                             : kDEACTIVE_BTN_USE_IMAGE_NAME);
  }
  if (m_LabelOfBtnUse) {
    m_LabelOfBtnUse->SetColor(isActive ? kACTIVE_BTN_USE_COLOR : kDEACTIVE_BTN_USE_COLOR);
    m_LabelOfBtnUse->SetEffectColor(isActive ? kACTIVE_BTN_USE_EFFECT_COLOR
                                             : kDEACTIVE_BTN_USE_EFFECT_COLOR);
  }
}

void UIBag::UpdateTool() {
  const Item& tool = Data().UserData().TOOL;
  if (tool.IsEmpty()) {
    if (m_LabelOfTool) m_LabelOfTool->SetText(BundleText(kNO_TOOL_TEXT));
    return;
  }
  // One code serves as both text code and sprite name: a tool with code 2001 shows bundle text
  // 2001 and the sprite "2001".
  if (m_LabelOfTool) m_LabelOfTool->SetText(BundleText(tool.ITEM_CODE));
  if (m_SpriteOfTool) m_SpriteOfTool->SetSpriteName(std::to_string(tool.ITEM_CODE));
  // Goes through all slots, not just the new tool's, so the mark is also taken off the tool
  // equipped before.
  for (UIItemSlot* slot : m_ListOfItemSlot) slot->IsEquip(slot->ItemCode() == tool.ITEM_CODE);
}

void UIBag::OnTouchUse() {
  // Both refusals return before the request, so nothing is sent to the server for them.
  if (m_ItemCode == 0) return ShowToastWithEffect(kNOTHING_SELECTED_TEXT);
  if (Data().UserData().TOOL.IsEquip(m_ItemCode))
    return ShowToastWithEffect(kEQUIPPED_ALREADY_TEXT);
  // Copied because the player may select another slot before the answer arrives.
  const int32_t itemCode = m_ItemCode;
  NetworkManager::Instance()->ReqBagUseItem(
      itemCode, Quillmark::BindToOwner(*this, [this, itemCode] {
        // Without table data only the analytics event is skipped; the result is still shown.
        if (const ItemTableData* item = TableManager::Instance()->GetItemData(itemCode)) {
          Quillmark::AppEventManager::Instance()->ItemUse(item->APP_EVENT);
        }
        UpdateResult(itemCode);
      }));
}

void UIBag::UpdateResult(int32_t itemCode) {
  // The toast is optional: if the pool gives none, the rest of the update still runs.
  if (auto* toast = Pools().Pop<Quillmark::UIToast>()) {
    toast->Show(
        FormatText(BundleText(kUSED_TEXT), {BundleText(itemCode)}),
        [] { PlaySound(kSOUND::TOAST); }, 0);
  }
  if (m_Type == ItemTableData::kTYPE::Necessity) {
    // The count is read back from the data store instead of subtracting one here, so the slot
    // shows what the store holds.
    const int32_t owned = Data().GetUserItemCount(itemCode);
    if (UIItemSlot* slot = FindSlot(itemCode)) slot->Qty(owned);
    // Going from 2 to 1 changes just the number and keeps the selection, so the item can be used
    // again. Going from 1 to 0 also lays out the grid anew, resets the scroll position and drops
    // the selection.
    if (owned == 0) {
      m_GridOfInven->Reposition();
      if (m_ScrollViewOfInven) m_ScrollViewOfInven->ResetPosition();
      DeactiveSelect();
    }
    PlaySound(kSOUND::USE_FOOD);
    RefillStatBars();
  } else if (m_Type == ItemTableData::kTYPE::Tool) {
    // The tool has to be refreshed along with the button: once the selected tool is the equipped
    // one, UpdateBtnUse turns the button inactive.
    UpdateTool();
    UpdateBtnUse();
    PlaySound(kSOUND::USE_WEAPON);
  }
}

// Bars are matched by stat index and not by position, so a missing bar or another order of the
// stats cannot put a value on the wrong bar.
void UIBag::RefillStatBars() {
  for (const Stat* stat : Data().GetUserStateTypeList(StateTableData::kTYPE::LIFE_STAT)) {
    for (UIBagStatBarSlot* bar : m_ListOfBagStatBarSlot) {
      if (bar->Index() == stat->INDEX) bar->UpdateUI(*stat);
    }
  }
}

void UIBag::OnEscapeEvent() {
  Quillmark::GameManager::Instance()->Pop(this);
  Quillmark::GameManager::Instance()->Notify<UIBottomBar>(UIBottomBar::kNOTIFY::ActiveLobby);
}

void UIBag::DisposeObject() {
  Quillmark::GameManager::DisposeObjectList(m_ListOfBagStatBarSlot);
  Quillmark::GameManager::DisposeObjectList(m_ListOfItemSlot);
  // OpenItemInfo pushed the panel separately, so it has to be popped separately when the bag goes.
  Quillmark::GameManager::Instance()->Pop<UIItemInfo>();
  SLayer::DisposeObject();
}
