/*
 * Shows one popup button and runs its two actions on a tap. UpdateUI refills a pooled instance
 * with position, text, actions and style; the tap then arrives by method name through InvokeMethod
 * and reaches OnTouchButton. DisposeObject puts the button back in its pool for the next popup.
 */
#include "framework/popup/UIPopUpButton.h"

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"

namespace Quillmark {
namespace {

// Used only when a button is handed back before any pool exists; otherwise UIPopUp has already
// made the pool.
constexpr int kBUTTON_POOL_SIZE = 2;

}  // namespace

void UIPopUpButton::VisitFields(engine::FieldVisitor& visitor) {
  SLayer::VisitFields(visitor);
  visitor.Field("m_Button", m_Button);
  visitor.Field("m_ButtonLabelText", m_ButtonLabelText);
  visitor.Field("m_ButtonSprite", m_ButtonSprite);
  visitor.Field("m_ButtonSpriteList", m_ButtonSpriteList);
  visitor.Field("m_ButtonPrefab", m_ButtonPrefab);
}

bool UIPopUpButton::InvokeMethod(const std::string& method,
                                 const engine::MethodArgument& /*argument*/) {
  // The comma operator runs the tap first and then returns true, meaning the name was handled.
  if (method == "OnTouchButton") return OnTouchButton(), true;
  return false;
}

void UIPopUpButton::UpdateUI(engine::Vec3 position, const std::string& text, int styleIndex,
                             Action callback, Action closePopup) {
  CacheTransform().localPosition = position;
  if (ui::UILabel* label = m_ButtonLabelText.Get()) label->SetText(text);
  m_Callback = std::move(callback);
  m_PopUpExit = std::move(closePopup);
  ApplyStyle(styleIndex);
}

void UIPopUpButton::OnTouchButton() {
  // Copies: the close action hands this button back to its pool.
  Action callback = m_Callback;
  Action close = m_PopUpExit;
  // The caller's action must precede closing: an exit popup stores its exit callback here, and the
  // close action consumes it.
  if (callback) callback();
  if (close) close();
}

void UIPopUpButton::DisposeObject() {
  PoolManager* pools = PoolManager::Instance();
  if (!pools->HasKey<UIPopUpButton>()) {
    pools->Create<UIPopUpButton>(m_ButtonPrefab, kBUTTON_POOL_SIZE);
  }
  pools->Push<UIPopUpButton>({this});
}

const std::string& UIPopUpButton::Text() const {
  static const std::string kNone;
  ui::UILabel* label = m_ButtonLabelText.Get();
  return label ? label->Text() : kNone;
}

// With two styles, index 1 applies the second, while -1 or 2 changes nothing and the button keeps
// the look it had.
void UIPopUpButton::ApplyStyle(int styleIndex) {
  ui::UILabel* label = m_ButtonLabelText.Get();
  if (m_ButtonSpriteList.empty()) {
    // No style supplies an x offset here, so the label goes back to the origin.
    if (label) label->transform().localPosition = {0, 0, 0};
    return;
  }
  if (styleIndex < 0 || static_cast<size_t>(styleIndex) >= m_ButtonSpriteList.size()) return;
  const UIPopUpSpriteButtonData* style = m_ButtonSpriteList[static_cast<size_t>(styleIndex)].Get();
  if (!style) return;
  if (label) {
    label->transform().localPosition = {style->m_PosX, 0, 0};
    label->SetColor(style->m_FontColor);
    label->SetEffectColor(style->m_FontEffectColor);
  }
  if (ui::UISprite* sprite = m_ButtonSprite.Get()) sprite->SetSpriteName(style->m_ButtonSpriteName);
}

}  // namespace Quillmark
