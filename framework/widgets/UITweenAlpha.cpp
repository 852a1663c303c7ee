/*
 * Moves a widget's alpha between two values by a per-frame clock, which first runs through the
 * start delay and then restarts for the fade itself.
 */
#include "framework/widgets/UITweenAlpha.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/templates/Fields.h"

namespace Quillmark {

void UITweenAlpha::VisitFields(engine::FieldVisitor& visitor) {
  SObject::VisitFields(visitor);
  visitor.Field("m_To", m_To);
  visitor.Field("m_From", m_From);
  visitor.Field("m_Type", m_Type);
  visitor.Field("m_During", m_During);
  visitor.Field("m_StartDelay", m_StartDelay);
  visitor.Field("m_Widget", m_Widget);
  visitor.Field("m_IsEndStartDelay", m_IsEndStartDelay);
}

void UITweenAlpha::ResetToPlay() {
  m_PlayTime = 0;
  m_IsReverse = false;
  m_IsEndStartDelay = true;
}

void UITweenAlpha::Update() {
  if (!AdvancePastDelay(GetScene().GetTime().DeltaTime())) return;
  // A duration of 0 jumps straight to the end value instead of dividing by zero.
  const float ratio = m_During > 0 ? m_PlayTime / m_During : 1;
  if (ui::UIWidget* widget = m_Widget.Get()) widget->SetAlpha(CurrentAlpha(std::min(ratio, 1.0f)));
  if (ratio >= 1 && m_Type != kTYPE::Once) {
    // Time past the end is dropped, not carried into the next round.
    m_PlayTime = 0;
    if (m_Type == kTYPE::PingPong) m_IsReverse = !m_IsReverse;
  }
  if (m_Type == kTYPE::Once && m_PlayTime >= m_During) SetEnabled(false);
}

bool UITweenAlpha::AdvancePastDelay(float deltaTime) {
  m_PlayTime += deltaTime;
  if (!m_IsEndStartDelay) return true;
  if (m_PlayTime <= m_StartDelay) return false;
  m_IsEndStartDelay = false;
  // The frame that crosses the delay goes on to draw the fade's first value; its surplus time is
  // dropped.
  m_PlayTime = 0;
  return true;
}

float UITweenAlpha::CurrentAlpha(float ratio) const {
  const bool backwards = m_Type == kTYPE::PingPong && m_IsReverse;
  const float from = backwards ? m_To : m_From;
  const float to = backwards ? m_From : m_To;
  // Going from 0.2 to 1 at ratio 0.25 gives 0.4; on the way back the same ratio gives 0.8.
  return from + ratio * (to - from);
}

}  // namespace Quillmark
