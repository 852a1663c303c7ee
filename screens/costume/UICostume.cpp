/*
 * Runs the wardrobe: it lists the shop's costumes, previews the selected one on the survivor and
 * sends purchase, equip and release requests. Initialization fills the grid from the shop table,
 * and a slot's callback leads to ActiveSlot, which stores the code and redraws the info panel.
 * m_ItemCode is the selection that the panel and the three request handlers read, with 0 for none.
 * What is worn or owned is not kept here but read from DataManager on each refresh, so the answer
 * callbacks just rerun the Update methods.
 */
#include "screens/costume/UICostume.h"

#include <algorithm>
#include <utility>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"
#include "engine/resources/Resources.h"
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
#include "screens/common/UIBottomBar.h"
#include "screens/costume/UICostumeSlot.h"
#include "screens/costume/UICostumeStatSlot.h"
#include "services/analytics/AppEventManager.h"
#include "story/character/CharacterSlotPool.h"
#include "story/character/UICharacterSlot.h"

namespace {

constexpr int32_t kDEFAULT_COSTUME = static_cast<int32_t>(kITEM::BasicCostume);
constexpr int32_t kCHARACTER_DEPTH = 4;
constexpr int32_t kCANNOT_PAY_TOAST = 1532;
constexpr int32_t kBOUGHT_TOAST = 1518;
constexpr int32_t kWORN_TOAST = 1522;
constexpr int32_t kTAKEN_OFF_TOAST = 1544;

Quillmark::PoolManager& Pools() {
  return *Quillmark::PoolManager::Instance();
}
DataManager& Data() {
  return *DataManager::Instance();
}
std::string BundleText(int32_t code) {
  return Quillmark::TextManager::Instance()->GetBundleText(code);
}
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// A toast of a text whose {0} is a costume's name, with the toast effect.
void ShowCostumeToast(int32_t textCode, int32_t itemCode) {
  auto* toast = Pools().Pop<Quillmark::UIToast>();
  // No toast from the pool means no message, and the caller's refresh still goes on.
  if (!toast) return;
  toast->Show(
      FormatText(BundleText(textCode), {BundleText(itemCode)}),
      [] { Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::TOAST, 1.0f); },
      0);
}

}  // namespace

void UICostume::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_ScrollViewOfCostume", m_ScrollViewOfCostume);
  v.Field("m_GridOfCostume", m_GridOfCostume);
  v.Field("m_TransOfCostumeInfo", m_TransOfCostumeInfo);
  v.Field("m_TransOfCharacter", m_TransOfCharacter);
  v.Field("m_ParticleSystem", m_ParticleSystem);
  v.Field("m_RootOfCostumeInfo", m_RootOfCostumeInfo);
  v.Field("m_LabelOfTitle", m_LabelOfTitle);
  v.Field("m_LabelOfDesc", m_LabelOfDesc);
  v.Field("m_RootOfStat", m_RootOfStat);
  v.Field("m_GridOfStat", m_GridOfStat);
  v.Field("m_RootOfBtnPurchase", m_RootOfBtnPurchase);
  v.Field("m_RootOfBtnEquip", m_RootOfBtnEquip);
  v.Field("m_RootOfBtnRelease", m_RootOfBtnRelease);
  v.Field("m_RootOfPrice", m_RootOfPrice);
  v.Field("m_SpriteOfPrice", m_SpriteOfPrice);
  v.Field("m_LabelOfPrice", m_LabelOfPrice);
  v.Field("m_SpriteOfBG", m_SpriteOfBG);
  v.Field("m_TransOfBtnEquip", m_TransOfBtnEquip);
  v.Field("kSTAT_BG_HEIGHT", kSTAT_BG_HEIGHT);
  v.Field("kDEFAULT_BG_HEIGHT", kDEFAULT_BG_HEIGHT);
  v.Field("kSTAT_BTN_EQUIPT_POS_Y", kSTAT_BTN_EQUIPT_POS_Y);
  v.Field("kDEFAULT_BTN_EQUIPT_POS_Y", kDEFAULT_BTN_EQUIPT_POS_Y);
}

bool UICostume::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  static const std::pair<const char*, void (UICostume::*)()> kHandlers[] = {
      {"OnTouchExit", &UICostume::OnTouchExit},
      {"OnTouchPurchase", &UICostume::OnTouchPurchase},
      {"OnTouchEquip", &UICostume::OnTouchEquip},
      {"OnTouchRelease", &UICostume::OnTouchRelease},
      {"OnEscapeEvent", &UICostume::OnEscapeEvent}};
  for (const auto& [name, handler] : kHandlers) {
    if (method != name) continue;
    (this->*handler)();
    return true;
  }
  return false;
}

void UICostume::Initialization() {
  ShowCharacter();
  SLayer::Initialization();
  // Both pools are created before FillSlots and UpdateStat pop from them.
  Pools().Create<UICostumeStatSlot>(Constants::kPREFAB_UI_COSTUME_STAT_SLOT, 1);
  Pools().Create<UICostumeSlot>(Constants::kPREFAB_UI_COSTUME_SLOT, 1);
  SetActive(m_RootOfCostumeInfo, false);
  FillSlots();
  if (m_ScrollViewOfCostume) m_ScrollViewOfCostume->ResetPosition();
  m_GridOfCostume->Reposition();
  UpdateObtained();
  UpdateEquip();
  if (!Quillmark::GameManager::Instance()->IsActive<UIBottomBar>()) {
    Quillmark::GameManager::Instance()->Show<UIBottomBar>();
  }
}

void UICostume::ShowCharacter() {
  if (m_TransOfCharacter) {
    m_CharacterSlot = ShowSurvivorSlot(m_TransOfCharacter.Get(), kCHARACTER_DEPTH);
  }
}

void UICostume::FillSlots() {
  for (const ShopData* row : TableManager::Instance()->GetShopTypeListData(kSHOP_TYPE::Costume)) {
    auto* slot = Pools().Pop<UICostumeSlot>(&m_GridOfCostume->transform());
    // Slots already popped stay in the list, so the screen goes on with a shorter grid.
    if (!slot) return;
    slot->UpdateUI(*row, true,
                   Quillmark::BindToOwner(*this, [this](int32_t code) { ActiveSlot(code); }));
    m_ListOfCostumeSlot.push_back(slot);
  }
}

void UICostume::Notify(const Quillmark::EnumMessage& message) {
  const std::optional<kNOTIFY> notice = Quillmark::EnumExtension::Parse<kNOTIFY>(message);
  if (!notice) return;
  switch (*notice) {
    case kNOTIFY::DeactiveSelect:
      DeactiveSelect();
      break;
    case kNOTIFY::UpdateEquip:
      UpdateEquip();
      break;
    case kNOTIFY::UpdateObtained:
      UpdateObtained();
      break;
    case kNOTIFY::PlayParticle:
      if (m_ParticleSystem) m_ParticleSystem->Play();
      break;
  }
}

// Drops the selection: the survivor's costume is updated without a code, no slot stays marked, the
// panel closes and the code returns to 0.
void UICostume::DeactiveSelect() {
  if (UICharacterSlot* character = m_CharacterSlot.Get()) character->UpdateCostume();
  for (UICostumeSlot* slot : m_ListOfCostumeSlot) slot->IsSelect(false);
  SetActive(m_RootOfCostumeInfo, false);
  m_ItemCode = 0;
}

// Only closes the info panel by dropping the selection; leaving the wardrobe is done in
// OnEscapeEvent.
void UICostume::OnTouchExit() {
  DeactiveSelect();
}

void UICostume::ActiveSlot(int32_t itemCode) {
  // Set first, because UpdateCostumeInfo and its helpers read the selection from the member. The
  // slots' select marks are not changed here. A DeactiveSelect that clears the previous choice has
  // to come before this call, or it would hide the panel and reset the code.
  m_ItemCode = itemCode;
  UpdateCostumeInfo();
  if (UICharacterSlot* character = m_CharacterSlot.Get()) character->SetCostume(itemCode);
}

// Gives null for a code without a slot, for instance when FillSlots stopped early; both callers
// check.
UICostumeSlot* UICostume::FindSlot(int32_t itemCode) const {
  auto found =
      std::find_if(m_ListOfCostumeSlot.begin(), m_ListOfCostumeSlot.end(),
                   [itemCode](const UICostumeSlot* slot) { return slot->ItemCode() == itemCode; });
  return found == m_ListOfCostumeSlot.end() ? nullptr : *found;
}

void UICostume::UpdateObtained() {
  for (const ShopData* row : TableManager::Instance()->GetShopTypeListData(kSHOP_TYPE::Costume)) {
    if (UICostumeSlot* slot = FindSlot(row->INDEX))
      slot->IsObtained(Data().GetUserItemCount(row->INDEX) > 0);
  }
}

// Moves the worn mark. A slot that carries it loses it and has its obtained mark set again from
// the user's count, then the slot of the costume now worn gets it. If 701 was worn and 702 is now,
// 701 is unmarked and shown as obtained when its count is above 0, and 702 is marked.
void UICostume::UpdateEquip() {
  for (UICostumeSlot* slot : m_ListOfCostumeSlot) {
    if (!slot->IsEquip()) continue;
    slot->IsEquip(false);
    slot->IsObtained(Data().GetUserItemCount(slot->ItemCode()) > 0);
  }
  if (UICostumeSlot* worn = FindSlot(Data().UserData().COSTUME.ITEM_CODE)) worn->IsEquip(true);
  if (UICharacterSlot* character = m_CharacterSlot.Get()) character->UpdateState();
}

void UICostume::UpdateCostumeInfo() {
  SetActive(m_RootOfCostumeInfo, true);
  if (m_SpriteOfBG) {
    m_SpriteOfBG->SetHeight(m_ItemCode == kDEFAULT_COSTUME ? kDEFAULT_BG_HEIGHT : kSTAT_BG_HEIGHT);
  }
  if (m_LabelOfTitle) m_LabelOfTitle->SetText(BundleText(m_ItemCode));
  const ItemTableData* item = TableManager::Instance()->GetItemData(m_ItemCode);
  // A code with no item row clears the text, so the previous costume's description does not stay.
  if (m_LabelOfDesc) m_LabelOfDesc->SetText(item ? BundleText(item->DESC_INDEX) : "");
  UpdateBtn();
  UpdatePrice();
  UpdateStat();
}

// At most one of the three buttons shows. Worn wins over owned: a worn costume offers release, an
// owned one equip, any other purchase. The default costume has no release, so while it is worn no
// button shows at all.
void UICostume::UpdateBtn() {
  const bool isWorn = Data().UserData().COSTUME.ITEM_CODE == m_ItemCode;
  const bool isOwned = Data().GetUserItemCount(m_ItemCode) > 0;
  SetActive(m_RootOfBtnPurchase, !isWorn && !isOwned);
  SetActive(m_RootOfBtnEquip, !isWorn && isOwned);
  SetActive(m_RootOfBtnRelease, isWorn && m_ItemCode != kDEFAULT_COSTUME);
  if (engine::Transform* equip = m_TransOfBtnEquip.Get()) {
    // With the header's initial values, y is -5 for the default costume and -96 for the rest.
    equip->localPosition.y = static_cast<float>(
        m_ItemCode == kDEFAULT_COSTUME ? kDEFAULT_BTN_EQUIPT_POS_Y : kSTAT_BTN_EQUIPT_POS_Y);
  }
}

void UICostume::UpdatePrice() {
  const ShopData* row = TableManager::Instance()->GetShopData(m_ItemCode);
  // Needs a shop row, a price and a count of 0. For example, a PAY of item 3 with QTY 500 gives
  // the sprite name 3 and the label 500, while owning one piece hides the price.
  const bool isShown = row && !row->PAY.IsNull() && Data().GetUserItemCount(m_ItemCode) == 0;
  SetActive(m_RootOfPrice, isShown);
  if (!isShown) return;
  if (m_SpriteOfPrice) m_SpriteOfPrice->SetSpriteName(std::to_string(row->PAY.ITEM_CODE));
  if (m_LabelOfPrice) m_LabelOfPrice->SetText(std::to_string(row->PAY.QTY));
}

void UICostume::UpdateStat() {
  // Comes before the early return, so the last costume's rows go even when the new one has no
  // stats.
  Quillmark::GameManager::DisposeObjectList(m_ListOfCostumeStatSlot);
  const ItemTableData* item = TableManager::Instance()->GetItemData(m_ItemCode);
  const bool hasStats = item && !item->STAT.empty();
  SetActive(m_RootOfStat, hasStats);
  if (!hasStats) return;
  for (const QtyData& stat : item->STAT) {
    auto* row = Pools().Pop<UICostumeStatSlot>(&m_GridOfStat->transform());
    // Break rather than return, so that the rows made so far are still laid out.
    if (!row) break;
    row->UpdateUI(stat);
    m_ListOfCostumeStatSlot.push_back(row);
  }
  m_GridOfStat->Reposition();
}

void UICostume::OnTouchPurchase() {
  const ShopData* row = TableManager::Instance()->GetShopData(m_ItemCode);
  if (!row) return;
  if (!Data().HasItemQty(row->PAY.ITEM_CODE, row->PAY.QTY, true))
    return ShowToastWithEffect(kCANNOT_PAY_TOAST);
  // The callback holds its own copy of the row, so it does not depend on the table pointer when
  // the answer arrives.
  const ShopData bought = *row;
  NetworkManager::Instance()->ReqPurchaseCostume(
      *row, Quillmark::BindToOwner(*this, [this, bought] {
        Quillmark::AppEventManager::Instance()->AssetUse(bought);
        UpdateBtn();
        UpdatePrice();
        UpdateObtained();
        UpdateEquip();
        ShowToastWithEffect(kBOUGHT_TOAST);
      }));
}

void UICostume::OnTouchEquip() {
  // Kept by value, since the selection may change before the answer: the toast names the costume
  // asked for, while UpdateBtn redraws for the one selected by then.
  const int32_t itemCode = m_ItemCode;
  NetworkManager::Instance()->ReqCostumeEquip(itemCode,
                                              Quillmark::BindToOwner(*this, [this, itemCode] {
                                                ShowCostumeToast(kWORN_TOAST, itemCode);
                                                UpdateBtn();
                                                UpdateEquip();
                                              }));
}

void UICostume::OnTouchRelease() {
  // Remembered for the toast only; the request itself carries no code.
  const int32_t itemCode = m_ItemCode;
  NetworkManager::Instance()->ReqCostumeRelease(Quillmark::BindToOwner(*this, [this, itemCode] {
    ShowCostumeToast(kTAKEN_OFF_TOAST, itemCode);
    UpdateBtn();
    UpdateEquip();
  }));
}

void UICostume::OnEscapeEvent() {
  Quillmark::GameManager::Instance()->Pop(this);
  Quillmark::GameManager::Instance()->Notify<UIBottomBar>(UIBottomBar::kNOTIFY::ActiveLobby);
}

void UICostume::DisposeObject() {
  if (m_ParticleSystem) m_ParticleSystem->Stop();
  if (UICharacterSlot* character = m_CharacterSlot.Get()) character->DisposeObject();
  m_CharacterSlot.Reset();
  Quillmark::GameManager::DisposeObjectList(m_ListOfCostumeSlot);
  Quillmark::GameManager::DisposeObjectList(m_ListOfCostumeStatSlot);
  // Comes after the slots and the character are disposed, so that what only they held can count as
  // unused.
  engine::Resources::Shared().UnloadUnused();
  SLayer::DisposeObject();
}
