/*
 * Fills a pooled message box, shows it and takes it apart again. The text and button setters come
 * down to MainStringText and ButtonSetting, after looking up a code in the local or bundle table
 * where needed. A popup closes through DisposeObject, reached from a button's close action or from
 * the back key. As the instance is reused, its one-time callbacks are emptied before they run.
 */
#include "framework/popup/UIPopUp.h"

#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "framework/text/TextManager.h"

namespace Quillmark {
namespace {

// Enough for a one-button popup; the pool grows by one when the second button of a pair is asked
// for.
constexpr int kBUTTON_POOL_SIZE = 1;

// Runs a one-time callback: it is cleared before it runs, so it cannot run twice.
void RunOnce(std::function<void()>& callback) {
  if (!callback) return;
  std::function<void()> run = std::move(callback);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly. Doing so
  // before the call also keeps a new callback that the running one may set.
  callback = nullptr;
  run();
}

std::string LocalText(int32_t code) {
  return TextManager::Instance()->GetLocalText(code);
}

std::string BundleText(int32_t code) {
  return TextManager::Instance()->GetBundleText(code);
}

}  // namespace

void UIPopUp::VisitFields(engine::FieldVisitor& visitor) {
  SLayer::VisitFields(visitor);
  visitor.Field("m_ButtonPrefab", m_ButtonPrefab);
  visitor.Field("m_ButtonParent", m_ButtonParent);
  visitor.Field("m_LabelText", m_LabelText);
  visitor.Field("m_OneButtonPos", m_OneButtonPos);
  visitor.Field("m_TwoButtonPosLeft", m_TwoButtonPos[0]);
  visitor.Field("m_TwoButtonPosRight", m_TwoButtonPos[1]);
}

void UIPopUp::MainStringText(const std::string& text) {
  if (ui::UILabel* label = m_LabelText.Get()) label->SetText(text);
}

void UIPopUp::MainLocalText(int32_t code) {
  MainStringText(LocalText(code));
}

void UIPopUp::MainBundleText(int32_t code) {
  MainStringText(BundleText(code));
}

// Adds a button rather than replacing one: a second call before closing puts another at the same
// position.
void UIPopUp::ButtonStringSetting(const std::string& text, int styleIndex, Callback callback) {
  ButtonSetting(m_OneButtonPos, text, styleIndex, std::move(callback));
}

void UIPopUp::ButtonLocalSetting(int32_t code, int styleIndex, Callback callback) {
  ButtonStringSetting(LocalText(code), styleIndex, std::move(callback));
}

void UIPopUp::ButtonBundleSetting(int32_t code, int styleIndex, Callback callback) {
  ButtonStringSetting(BundleText(code), styleIndex, std::move(callback));
}

void UIPopUp::LeftButtonStringSetting(const std::string& text, int styleIndex, Callback callback) {
  ButtonSetting(m_TwoButtonPos[0], text, styleIndex, std::move(callback));
}

void UIPopUp::LeftButtonLocalSetting(int32_t code, int styleIndex, Callback callback) {
  LeftButtonStringSetting(LocalText(code), styleIndex, std::move(callback));
}

void UIPopUp::LeftButtonBundleSetting(int32_t code, int styleIndex, Callback callback) {
  LeftButtonStringSetting(BundleText(code), styleIndex, std::move(callback));
}

void UIPopUp::RightButtonStringSetting(const std::string& text, int styleIndex, Callback callback) {
  ButtonSetting(m_TwoButtonPos[1], text, styleIndex, std::move(callback));
}

void UIPopUp::RightButtonLocalSetting(int32_t code, int styleIndex, Callback callback) {
  RightButtonStringSetting(LocalText(code), styleIndex, std::move(callback));
}

void UIPopUp::RightButtonBundleSetting(int32_t code, int styleIndex, Callback callback) {
  RightButtonStringSetting(BundleText(code), styleIndex, std::move(callback));
}

// Must be called before the popup closes, because DisposeObject looks for the callback just once,
// as its last step.
void UIPopUp::ExitEventSetting(Callback callback) {
  m_ExitCallback = std::move(callback);
  m_IsExitEvent = true;
}

const std::string& UIPopUp::MainText() const {
  // Static, so the returned reference stays valid when there is no label.
  static const std::string kNone;
  ui::UILabel* label = m_LabelText.Get();
  return label ? label->Text() : kNone;
}

void UIPopUp::Show() {
  GameManager::Instance()->AddPopup(this);
  SLayer::Initialization();
  SLayer::Show();
}

// A blocked back key leaves the escape callback in place and the popup open. Otherwise the
// callback runs before closing, while text and buttons are still attached.
void UIPopUp::OnEscapeEvent() {
  if (m_IsDontEscapeEvent) return;
  RunOnce(m_EscapeCallback);
  DisposeObject();
}

void UIPopUp::DisposeObject() {
  RunOnce(m_DisposeCallback);
  m_IsDontEscapeEvent = false;
  GameManager::Instance()->RemovePopup(this);
  GameManager::DisposeObjectList(m_ButtonList);
  PoolManager::Instance()->Push<UIPopUp>({this});
  // The exit callback runs last because it may open another popup, which may be this same instance
  // fresh from the pool. Moving it to a local and resetting the members first keeps that new use's
  // settings from being overwritten.
  if (m_IsExitEvent && m_ExitCallback) {
    Callback exit = std::move(m_ExitCallback);
    m_ExitCallback = nullptr;
    m_IsExitEvent = false;
    exit();
  }
}

void UIPopUp::ButtonSetting(engine::Vec3 position, const std::string& text, int styleIndex,
                            Callback callback) {
  PoolManager* pools = PoolManager::Instance();
  if (!pools->HasKey<UIPopUpButton>()) {
    pools->Create<UIPopUpButton>(m_ButtonPrefab, kBUTTON_POOL_SIZE);
  }
  // Without a parent set in the template, buttons hang directly under the popup.
  engine::GameObject* parent = m_ButtonParent ? m_ButtonParent.Get() : &CacheGameObject();
  UIPopUpButton* button = pools->Pop<UIPopUpButton>(&parent->transform());
  // The popup is still shown, just without this button.
  if (!button) return;
  button->UpdateUI(position, text, styleIndex, std::move(callback),
                   BindToOwner(*this, [this] { DisposeObject(); }));
  button->Show();
  // Remembered so that DisposeObject can hand the button back.
  m_ButtonList.push_back(button);
}

}  // namespace Quillmark
