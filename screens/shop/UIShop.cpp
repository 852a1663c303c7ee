/*
 * Runs the shop screen from a small shared state: the shown type, the selected item code and a
 * copy of the selected row. Initialization builds the tabs and the detail panel, then shows the
 * Necessity rows. A tap on a row comes back through Notify, which clears the old selection, and
 * ActiveSlot, which stores the new one and repaints both purchase buttons. The purchase handlers
 * check that state, send the stored row to NetworkManager and refresh the row and buttons in the
 * callback. Switching tabs refills the list and drops the selection.
 */
#include "screens/shop/UIShop.h"

#include <utility>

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
#include "framework/text/TextManager.h"
#include "framework/util/UtilManager.h"
#include "net/NetworkManager.h"
#include "net/packets/PacketToast.h"
#include "screens/common/UIBottomBar.h"
#include "screens/common/UIItemInfo.h"
#include "screens/schedule/RewardedAdvert.h"
#include "screens/shop/UIShopSlot.h"
#include "screens/shop/UIShopTabSlot.h"
#include "services/analytics/AppEventManager.h"

namespace {

constexpr int32_t kBUY_AND_USE_TEXT = 1519;
constexpr int32_t kBUY_TEXT = 1520;
constexpr int32_t kSOLD_OUT_TEXT = 1525;
constexpr int32_t kNOTHING_SELECTED_TOAST = 1510;
constexpr int32_t kSOLD_OUT_TOAST = 1567;
constexpr int32_t kBOUGHT_TOAST = 1518;
constexpr int32_t kREWARDED_TOAST = 1553;

Quillmark::PoolManager& Pools() {
  return *Quillmark::PoolManager::Instance();
}
void PlaySound(kSOUND sound) {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, sound, 1.0f);
}
std::string BundleText(int32_t code) {
  return Quillmark::TextManager::Instance()->GetBundleText(code);
}

}  // namespace

void UIShop::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_ScrollView", m_ScrollView);
  v.Field("m_GridOfItem", m_GridOfItem);
  v.Field("m_TransOfItemInfo", m_TransOfItemInfo);
  v.Field("m_TransOfTab", m_TransOfTab);
  v.Field("m_RootOfBtnAd", m_RootOfBtnAd);
  v.Field("m_SpriteOfReward", m_SpriteOfReward);
  v.Field("m_LabelOfAdRewardQty", m_LabelOfAdRewardQty);
  v.Field("m_SpriteOfBtnPurchase", m_SpriteOfBtnPurchase);
  v.Field("m_LabelOfBtnPurchase", m_LabelOfBtnPurchase);
  v.Field("m_SpriteOfBtnPurchaseAndUse", m_SpriteOfBtnPurchaseAndUse);
  v.Field("m_LabelOfBtnPurchaseAndUse", m_LabelOfBtnPurchaseAndUse);
  v.Field("kACTIVE_BTN_PURCHASE_IMAGE_NAME", kACTIVE_BTN_PURCHASE_IMAGE_NAME);
  v.Field("kDEACTIVE_BTN_PURCHASE_IMAGE_NAME", kDEACTIVE_BTN_PURCHASE_IMAGE_NAME);
  v.Field("kBTN_USE_IMAGE_NAME", kBTN_USE_IMAGE_NAME);
  v.Field("kACTIVE_BTN_PURCHASE_COLOR", kACTIVE_BTN_PURCHASE_COLOR);
  v.Field("kACTIVE_BTN_PURCHASE_EFFECT_COLOR", kACTIVE_BTN_PURCHASE_EFFECT_COLOR);
  v.Field("kDEACTIVE_BTN_PURCHASE_COLOR", kDEACTIVE_BTN_PURCHASE_COLOR);
  v.Field("kDEACTIVE_BTN_PURCHASE_EFFECT_COLOR", kDEACTIVE_BTN_PURCHASE_EFFECT_COLOR);
  v.Field("kBTN_USE_COLOR", kBTN_USE_COLOR);
  v.Field("kBTN_USE_EFFECT_COLOR", kBTN_USE_EFFECT_COLOR);
}

// Finds the member function for a method name in a table and ignores the argument. A new handler
// needs an entry here, or the call returns false and nothing runs.
bool UIShop::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  static const std::pair<const char*, void (UIShop::*)()> kHandlers[] = {
      {"OnTouchNecessity", &UIShop::OnTouchNecessity},
      {"OnTouchWeapon", &UIShop::OnTouchWeapon},
      {"OnTouchPurchase", &UIShop::OnTouchPurchase},
      {"OnTouchPurchaseAndUse", &UIShop::OnTouchPurchaseAndUse},
      {"OnTouchAd", &UIShop::OnTouchAd},
      {"OnEscapeEvent", &UIShop::OnEscapeEvent}};
  for (const auto& [name, handler] : kHandlers) {
    if (method != name) continue;
    (this->*handler)();
    return true;
  }
  return false;
}

void UIShop::Initialization() {
  SLayer::Initialization();
  Pools().Create<UIShopSlot>(Constants::kPREFAB_UI_SHOP_SLOT, 1);
  Pools().Create<UIShopTabSlot>(Constants::kPREFAB_UI_SHOP_TAB_SLOT, 1);
  CreateTabs();
  OpenItemInfo();
  // m_ShopType starts as None, so this first switch passes the same-type check in UpdateUI. The
  // tabs must exist by now, since SwitchTab marks one of them active.
  SwitchTab(kSHOP_TYPE::Necessity);
  ShowAdReward();
  UpdateBtnAd();
}

void UIShop::CreateTabs() {
  for (kSHOP_TYPE type : {kSHOP_TYPE::Necessity, kSHOP_TYPE::Weapon}) {
    auto* tab = Pools().Pop<UIShopTabSlot>(m_TransOfTab.Get());
    if (!tab) return;
    // The tab calls UpdateUI and not SwitchTab, because a tapped tab marks itself active once the
    // callback returns.
    tab->UpdateUI(type,
                  Quillmark::BindToOwner(*this, [this](kSHOP_TYPE shown) { UpdateUI(shown); }));
    tab->IsActive(false);
    m_ListOfShopTabSlot.push_back(tab);
  }
}

void UIShop::OpenItemInfo() {
  Quillmark::GameManager::Instance()->Push<UIItemInfo>(
      [this](UIItemInfo* info) {
        if (!info) return;
        info->transform().SetParent(m_TransOfItemInfo.Get());
        info->transform().localPosition = {0, 0, 0};
        // m_Callback stays empty until the panel arrives, so ActiveSlot tests it before the call.
        // It is bound to the panel, not the shop, because it uses the panel pointer.
        m_Callback = Quillmark::BindToOwner(*info, [info](int32_t code) { info->UpdateUI(code); });
      },
      Constants::kPREFAB_UI_COMMON_ITEM_INFO);
}

void UIShop::ShowAdReward() {
  const std::vector<const ShopData*> adRows =
      TableManager::Instance()->GetShopTypeListData(kSHOP_TYPE::Ad);
  // Only the first reward of the first advert row counts. Without one, m_AdRewardData keeps its
  // default and the sprite and label are left alone.
  if (adRows.empty() || adRows.front()->REWARD.empty()) return;
  m_AdRewardData = adRows.front()->REWARD.front();
  if (m_SpriteOfReward) m_SpriteOfReward->SetSpriteName(std::to_string(m_AdRewardData.ITEM_CODE));
  if (m_LabelOfAdRewardQty) m_LabelOfAdRewardQty->SetText(std::to_string(m_AdRewardData.QTY));
}

void UIShop::Notify(const Quillmark::EnumMessage& message) {
  if (Quillmark::EnumExtension::Parse<kNOTIFY>(message) == kNOTIFY::DeactiveSelect)
    DeactiveSelect();
}

void UIShop::UpdateUI(kSHOP_TYPE shopType) {
  if (shopType == m_ShopType) return;
  // Clears the mark from the tabs and sets none: that is left to the tapped tab or to SwitchTab.
  for (UIShopTabSlot* tab : m_ListOfShopTabSlot) {
    if (tab->IsActive()) tab->IsActive(false);
  }
  // Set before FillRows, which reads the type from this field.
  m_ShopType = shopType;
  FillRows();
  if (m_ScrollView) m_ScrollView->ResetPosition();
  m_GridOfItem->Reposition();
  // Drops the selection made on the former tab, which would otherwise still be what the purchase
  // buttons buy.
  DeactiveSelect();
  if (m_LabelOfBtnPurchaseAndUse)
    m_LabelOfBtnPurchaseAndUse->SetText(BundleText(kBUY_AND_USE_TEXT));
}

void UIShop::FillRows() {
  // Releases the rows of the former type first; otherwise they would stay in the grid beside the
  // new ones.
  Quillmark::GameManager::DisposeObjectList(m_ListOfShopSlot);
  for (const ShopData* row : TableManager::Instance()->GetShopTypeListData(m_ShopType)) {
    auto* slot = Pools().Pop<UIShopSlot>(&m_GridOfItem->transform());
    if (!slot) return;
    // The callback ignores the item code and hands over the slot itself, because ActiveSlot needs
    // the whole row for the purchase.
    slot->UpdateUI(*row, true,
                   Quillmark::BindToOwner(*this, [this, slot](int32_t) { ActiveSlot(*slot); }));
    m_ListOfShopSlot.push_back(slot);
  }
}

// A switch that no tab tap started: the tab of the new type marks itself shown.
void UIShop::SwitchTab(kSHOP_TYPE shopType) {
  UpdateUI(shopType);
  for (UIShopTabSlot* tab : m_ListOfShopTabSlot) {
    if (tab->Type() == shopType) tab->IsActive(true);
  }
}

// Code and row are cleared before UpdateBtnPurchase, which decides from m_ItemCode and so paints
// both buttons inactive.
void UIShop::DeactiveSelect() {
  for (UIShopSlot* slot : m_ListOfShopSlot) slot->IsSelect(false);
  Quillmark::GameManager::Instance()->Notify<UIItemInfo>(UIItemInfo::kNOTIFY::Refresh);
  m_ItemCode = 0;
  m_SelectedRow.reset();
  UpdateBtnPurchase();
}

void UIShop::ActiveSlot(const UIShopSlot& slot) {
  m_ItemCode = slot.ItemCode();
  // Stores a copy, so the purchase does not depend on the slot, which a tab switch releases.
  m_SelectedRow = slot.Row();
  if (m_Callback) m_Callback(m_ItemCode);
  UpdateBtnPurchase();
}

// Chooses among three states. With m_ItemCode 0 both buttons are inactive and the buy text stays;
// with a sold-out item they are inactive, the text changes and m_IsSoldOut is set; otherwise both
// are active. The flag is reset first so that an earlier sold-out item does not block the next one
// in IsValidPurchase.
void UIShop::UpdateBtnPurchase() {
  m_IsSoldOut = false;
  if (m_LabelOfBtnPurchase) m_LabelOfBtnPurchase->SetText(BundleText(kBUY_TEXT));
  if (m_ItemCode != 0 && !TableManager::Instance()->GetIsSoldOut(m_ItemCode)) {
    PaintButton(m_SpriteOfBtnPurchase, m_LabelOfBtnPurchase, kACTIVE_BTN_PURCHASE_IMAGE_NAME,
                kACTIVE_BTN_PURCHASE_COLOR, kACTIVE_BTN_PURCHASE_EFFECT_COLOR);
    PaintButton(m_SpriteOfBtnPurchaseAndUse, m_LabelOfBtnPurchaseAndUse, kBTN_USE_IMAGE_NAME,
                kBTN_USE_COLOR, kBTN_USE_EFFECT_COLOR);
    return;
  }
  if (m_ItemCode != 0) {
    m_IsSoldOut = true;
    if (m_LabelOfBtnPurchase) m_LabelOfBtnPurchase->SetText(BundleText(kSOLD_OUT_TEXT));
  }
  for (auto [sprite, label] :
       {std::pair{&m_SpriteOfBtnPurchase, &m_LabelOfBtnPurchase},
        std::pair{&m_SpriteOfBtnPurchaseAndUse, &m_LabelOfBtnPurchaseAndUse}}) {
    PaintButton(*sprite, *label, kDEACTIVE_BTN_PURCHASE_IMAGE_NAME, kDEACTIVE_BTN_PURCHASE_COLOR,
                kDEACTIVE_BTN_PURCHASE_EFFECT_COLOR);
  }
}

void UIShop::PaintButton(const engine::Ref<ui::UISprite>& sprite,
                         const engine::Ref<ui::UILabel>& label, const std::string& spriteName,
                         engine::Color color, engine::Color effect) {
  if (sprite) sprite->SetSpriteName(spriteName);
  if (!label) return;
  label->SetColor(color);
  label->SetEffectColor(effect);
}

void UIShop::OnTouchNecessity() {
  if (m_ShopType == kSHOP_TYPE::Necessity) return;
  PlaySound(kSOUND::BUTTON_CONFIRM);
  SwitchTab(kSHOP_TYPE::Necessity);
  DeactiveSelect();
}

void UIShop::OnTouchWeapon() {
  if (m_ShopType == kSHOP_TYPE::Weapon) return;
  PlaySound(kSOUND::BUTTON_CONFIRM);
  SwitchTab(kSHOP_TYPE::Weapon);
  DeactiveSelect();
}

// Tests for a selection first, since having none leaves m_IsSoldOut false. The sold-out answer is
// the one UpdateBtnPurchase last worked out, not a new lookup.
bool UIShop::IsValidPurchase() const {
  if (!m_SelectedRow) {
    ShowToastWithEffect(kNOTHING_SELECTED_TOAST);
    return false;
  }
  if (m_IsSoldOut) {
    ShowToastWithEffect(kSOLD_OUT_TOAST);
    return false;
  }
  return true;
}

void UIShop::OnTouchPurchase() {
  PlaySound(kSOUND::BUTTON_PURCHASE);
  if (!IsValidPurchase()) return;
  // Kept by value for the callback, because the selection may have changed by the time it runs.
  const int32_t itemCode = m_SelectedRow->INDEX;
  NetworkManager::Instance()->ReqPurchase(*m_SelectedRow,
                                          Quillmark::BindToOwner(*this, [this, itemCode] {
                                            LogPurchase(itemCode);
                                            UpdatePurchase(itemCode);
                                            ShowToastWithEffect(kBOUGHT_TOAST);
                                          }));
}

void UIShop::OnTouchPurchaseAndUse() {
  if (!IsValidPurchase()) return;
  const int32_t itemCode = m_SelectedRow->INDEX;
  NetworkManager::Instance()->ReqPurchaseAndUse(
      *m_SelectedRow, Quillmark::BindToOwner(*this, [this, itemCode] {
        LogPurchase(itemCode);
        const ItemTableData::kTYPE type = TableManager::Instance()->GetItemTypeData(itemCode);
        // The sound depends on the item type and waits for the callback, unlike OnTouchPurchase,
        // which plays one at the tap. Other types stay silent.
        if (type == ItemTableData::kTYPE::Tool) PlaySound(kSOUND::USE_WEAPON);
        if (type == ItemTableData::kTYPE::Necessity) PlaySound(kSOUND::USE_FOOD);
        UpdatePurchase(itemCode);
      }));
}

void UIShop::LogPurchase(int32_t itemCode) {
  if (const ShopData* row = TableManager::Instance()->GetShopData(itemCode)) {
    Quillmark::AppEventManager::Instance()->AssetUse(*row);
  }
}

void UIShop::UpdatePurchase(int32_t itemCode) {
  // Rows are matched by the bought code, not by the current selection, so the right one is marked
  // even if another was tapped meanwhile. After a tab switch there may be no match.
  if (TableManager::Instance()->GetIsSoldOut(itemCode)) {
    for (UIShopSlot* slot : m_ListOfShopSlot) {
      if (slot->ItemCode() == itemCode) slot->IsSoldOut(true);
    }
  }
  UpdateBtnPurchase();
}

// Shows the button only when IsDifferentDay tells the current UTC time and the saved SHOP_AD_ST
// apart. Runs at opening and again after a reward.
void UIShop::UpdateBtnAd() {
  if (engine::GameObject* button = m_RootOfBtnAd.Get()) {
    button->SetActive(Quillmark::UtilManager::Instance()->IsDifferentDay(
        NetworkManager::Instance()->GetCurrentUTCTime(),
        DataManager::Instance()->UserData().AD.SHOP_AD_ST));
  }
}

void UIShop::OnTouchAd() {
  PlaySound(kSOUND::BUTTON_CONFIRM);
  ShowRewardedAdvert(*this, [this](bool isRewarded) {
    if (!isRewarded) return;
    NetworkManager::Instance()->ReqShopAd(m_AdRewardData, Quillmark::BindToOwner(*this, [this] {
                                            ShowToastWithEffect(kREWARDED_TOAST);
                                            UpdateBtnAd();
                                          }));
  });
}

void UIShop::OnEscapeEvent() {
  Quillmark::GameManager::Instance()->Pop(this);
  Quillmark::GameManager::Instance()->Notify<UIBottomBar>(UIBottomBar::kNOTIFY::ActiveLobby);
}

void UIShop::DisposeObject() {
  Quillmark::GameManager::DisposeObjectList(m_ListOfShopTabSlot);
  Quillmark::GameManager::DisposeObjectList(m_ListOfShopSlot);
  // OpenItemInfo pushed the panel as a screen of its own, so the shop has to pop it too.
  Quillmark::GameManager::Instance()->Pop<UIItemInfo>();
  SLayer::DisposeObject();
}
