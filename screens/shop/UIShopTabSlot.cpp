/*
 * Draws a shop tab and reports its taps. UpdateUI sets what depends on the type (icon, text,
 * height), while IsActive changes what depends on being shown (background, colours, sideways
 * position). The owner calls UpdateUI and then IsActive, because UpdateUI leaves the active look
 * untouched.
 */
#include "screens/shop/UIShopTabSlot.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextManager.h"

namespace {

constexpr int32_t kNECESSITY_TAB_TEXT = 2002;
constexpr int32_t kTOOL_TAB_TEXT = 2001;

}  // namespace

void UIShopTabSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_TransOfTab", m_TransOfTab);
  v.Field("m_SpriteOfTabBG", m_SpriteOfTabBG);
  v.Field("m_SpriteOfTabIcon", m_SpriteOfTabIcon);
  v.Field("m_LabelOfTab", m_LabelOfTab);
  v.Field("kACTIVE_BTN_TAB_IMAGE_NAME", kACTIVE_BTN_TAB_IMAGE_NAME);
  v.Field("KACTIVE_BTN_TAB_ICON_COLOR", KACTIVE_BTN_TAB_ICON_COLOR);
  v.Field("KACTIVE_BTN_TAB_FONT_COLOR", KACTIVE_BTN_TAB_FONT_COLOR);
  v.Field("kACTIVE_BTN_TAB_POS_X", kACTIVE_BTN_TAB_POS_X);
  v.Field("kDEACTIVE_BTN_TAB_IMAGE_NAME", kDEACTIVE_BTN_TAB_IMAGE_NAME);
  v.Field("KDEACTIVE_BTN_TAB_ICON_COLOR", KDEACTIVE_BTN_TAB_ICON_COLOR);
  v.Field("KDEACTIVE_BTN_TAB_FONT_COLOR", KDEACTIVE_BTN_TAB_FONT_COLOR);
  v.Field("kDEACTIVE_BTN_TAB_POS_X", kDEACTIVE_BTN_TAB_POS_X);
  v.Field("kNECESSARY_TAB_POS_Y", kNECESSARY_TAB_POS_Y);
  v.Field("kNECESSARY_TAB_ICON_IMAGE_NAME", kNECESSARY_TAB_ICON_IMAGE_NAME);
  v.Field("kTOOL_TAB_POS_Y", kTOOL_TAB_POS_Y);
  v.Field("kTOOL_TAB_ICON_IMAGE_NAME", kTOOL_TAB_ICON_IMAGE_NAME);
}

bool UIShopTabSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchTab") return false;
  OnTouchTab();
  return true;
}

void UIShopTabSlot::UpdateUI(kSHOP_TYPE type, Callback callback) {
  m_Type = type;
  m_Callback = std::move(callback);
  // Anything but Necessity gets the tool icon, text and position, so a third type would look like
  // the tool tab.
  const bool isNecessity = type == kSHOP_TYPE::Necessity;
  if (m_SpriteOfTabIcon) {
    m_SpriteOfTabIcon->SetSpriteName(isNecessity ? kNECESSARY_TAB_ICON_IMAGE_NAME
                                                 : kTOOL_TAB_ICON_IMAGE_NAME);
  }
  if (m_LabelOfTab) {
    m_LabelOfTab->SetText(Quillmark::TextManager::Instance()->GetBundleText(
        isNecessity ? kNECESSITY_TAB_TEXT : kTOOL_TAB_TEXT));
  }
  // Only y is set here, 0 or -115 by default; x belongs to IsActive.
  if (engine::Transform* tab = m_TransOfTab.Get())
    tab->localPosition.y = isNecessity ? kNECESSARY_TAB_POS_Y : kTOOL_TAB_POS_Y;
  Show();
}

void UIShopTabSlot::IsActive(bool value) {
  m_IsActive = value;
  if (m_SpriteOfTabBG) {
    m_SpriteOfTabBG->SetSpriteName(value ? kACTIVE_BTN_TAB_IMAGE_NAME
                                         : kDEACTIVE_BTN_TAB_IMAGE_NAME);
    // Called after the name is set so that it works on the new image.
    m_SpriteOfTabBG->MakePixelPerfect();
  }
  if (m_SpriteOfTabIcon) {
    m_SpriteOfTabIcon->SetColor(value ? KACTIVE_BTN_TAB_ICON_COLOR : KDEACTIVE_BTN_TAB_ICON_COLOR);
    m_SpriteOfTabIcon->MakePixelPerfect();
  }
  if (m_LabelOfTab)
    m_LabelOfTab->SetColor(value ? KACTIVE_BTN_TAB_FONT_COLOR : KDEACTIVE_BTN_TAB_FONT_COLOR);
  // By default an active tab sits at x 15 and an inactive one at 0, each at the height UpdateUI
  // gave it.
  if (engine::Transform* tab = m_TransOfTab.Get())
    tab->localPosition.x = value ? kACTIVE_BTN_TAB_POS_X : kDEACTIVE_BTN_TAB_POS_X;
}

void UIShopTabSlot::OnTouchTab() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  // The callback comes first because UIShop::UpdateUI marks every active tab inactive. Were this
  // tab marked before the call, a switch would turn it off again.
  if (m_Callback) m_Callback(m_Type);
  IsActive(true);
}

void UIShopTabSlot::DisposeObject() {
  // Drops the callback, which refers to the shop, so that a pooled tab does not keep it.
  m_Callback = nullptr;
  Quillmark::PoolManager::Instance()->Push<UIShopTabSlot>({this});
}
