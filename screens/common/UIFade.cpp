/*
 * Raises the background sprite's alpha from 0 to 1 over a set time, then pops the layer. UpdateUI
 * arms the countdown; until it is called, Update returns at once.
 */
#include "screens/common/UIFade.h"

#include <algorithm>

#include "app/Constants.h"
#include "engine/core/Scene.h"
#include "engine/templates/Fields.h"
#include "framework/screens/GameManager.h"

void UIFade::VisitFields(engine::FieldVisitor& v) {
  SLayer::VisitFields(v);
  v.Field("m_SpriteBG", m_SpriteBG);
  v.Field("kDURING", kDURING);
}

void UIFade::UpdateUI(bool isWhite, float duringTime) {
  if (ui::UISprite* bg = m_SpriteBG.Get()) {
    engine::Color color = isWhite ? engine::Color{1, 1, 1, 1} : bg->GetColor();
    // Only the alpha is reset, so a fade that is not white keeps the sprite's own colour.
    color.a = 0;
    bg->SetColor(color);
  }
  if (duringTime == Constants::kEMPTY_CODE) duringTime = kDURING;
  m_DuringTime = m_RemainTime = duringTime;
  m_IsPlay = true;
}

float UIFade::Alpha() const {
  const ui::UISprite* bg = m_SpriteBG.Get();
  return bg ? bg->GetColor().a : 0;
}

void UIFade::Update() {
  if (!m_IsPlay) return;
  // With a duration of 1.5 and 1.0 left, the alpha is 1 - 1.0 / 1.5, about 0.33.
  m_RemainTime -= GetScene().GetTime().DeltaTime();
  if (ui::UISprite* bg = m_SpriteBG.Get()) {
    // A zero duration is opaque at once; the last frame's overshoot stays opaque.
    const float ratio = m_DuringTime > 0 ? 1.0f - m_RemainTime / m_DuringTime : 1.0f;
    bg->SetAlpha(std::clamp(ratio, 0.0f, 1.0f));
  }
  if (m_RemainTime > 0) return;
  // Cleared before the pop so that a further Update cannot pop a second time.
  m_IsPlay = false;
  Quillmark::GameManager::Instance()->Pop<UIFade>();
}
