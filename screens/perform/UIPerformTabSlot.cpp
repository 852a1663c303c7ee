/*
 * Draws one tab of the goals screen and passes taps on to it. The tab knows its own type and look
 * but not its neighbours: the callback given to UpdateUI lets the screen change the list and
 * unlight the other tab.
 */
#include "screens/perform/UIPerformTabSlot.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextManager.h"

namespace {

constexpr int32_t kDAILY_TAB_TEXT = 8013;
constexpr int32_t kTOTAL_TAB_TEXT = 8014;

}  // namespace

void UIPerformTabSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_LabelOfTitle", m_LabelOfTitle);
  v.Field("m_SpriteOfBG", m_SpriteOfBG);
  v.Field("kACTIVE_BTN_TAB_FONT_COLOR", kACTIVE_BTN_TAB_FONT_COLOR);
  v.Field("kACTIVE_BTN_TAB_IMAGE_NAME", kACTIVE_BTN_TAB_IMAGE_NAME);
  v.Field("kDEACTIVE_BTN_TAB_IMAGE_NAME", kDEACTIVE_BTN_TAB_IMAGE_NAME);
  v.Field("kDEACTIVE_BTN_TAB_FONT_COLOR", kDEACTIVE_BTN_TAB_FONT_COLOR);
}

bool UIPerformTabSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchTab") return false;
  OnTouchTab();
  return true;
}

void UIPerformTabSlot::UpdateUI(PerformData::kTAB_TYPE type, Callback callback) {
  m_Type = type;
  m_Callback = std::move(callback);
  // Gives a tab from the pool the inactive look, whatever state it was left in.
  IsActive(false);
  if (m_LabelOfTitle) {
    m_LabelOfTitle->SetText(Quillmark::TextManager::Instance()->GetBundleText(
        type == PerformData::kTAB_TYPE::Daily ? kDAILY_TAB_TEXT : kTOTAL_TAB_TEXT));
  }
  Show();
}

void UIPerformTabSlot::IsActive(bool value) {
  m_IsActive = value;
  if (m_LabelOfTitle)
    m_LabelOfTitle->SetColor(value ? kACTIVE_BTN_TAB_FONT_COLOR : kDEACTIVE_BTN_TAB_FONT_COLOR);
  if (m_SpriteOfBG)
    m_SpriteOfBG->SetSpriteName(value ? kACTIVE_BTN_TAB_IMAGE_NAME : kDEACTIVE_BTN_TAB_IMAGE_NAME);
}

void UIPerformTabSlot::OnTouchTab() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  // The callback has to come first: on a change of tab the screen unlights its active tabs, and a
  // tab lit before the call would be switched off again.
  if (m_Callback) m_Callback(m_Type);
  IsActive(true);
}

void UIPerformTabSlot::DisposeObject() {
  // Releases what the callback captured, so a tab waiting in the pool keeps no tie to its former
  // screen.
  m_Callback = nullptr;
  Quillmark::PoolManager::Instance()->Push<UIPerformTabSlot>({this});
}
