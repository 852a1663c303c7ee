/*
 * Advances a factor between 0 and 1 each frame and passes its eased value to Apply. Step uses up
 * the delay first, then moves the factor and handles its ends by style.
 */
#include "ui/UITweener.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/templates/Fields.h"

namespace ui {

void UITweener::VisitFields(engine::FieldVisitor& v) {
  v.Field("duration", m_Duration);
  v.Field("delay", m_Delay);
  v.Field("style", m_Style);
  v.Field("easing", m_Easing);
  m_DelayLeft = m_Delay;
}

void UITweener::Play(bool forward) {
  m_Direction = forward ? 1.0f : -1.0f;
  m_Leftover = 0;
  SetEnabled(true);
}

void UITweener::ResetToBeginning() {
  m_Factor = m_Direction > 0 ? 0.0f : 1.0f;
  m_DelayLeft = m_Delay;
  m_Leftover = 0;
  Sample(m_Factor);
}

void UITweener::Sample(float factor) {
  Apply(Ease(m_Easing, engine::Clamp01(factor)));
}

void UITweener::Update() {
  Step(GetScene().GetTime().DeltaTime());
}

void UITweener::Step(float deltaTime) {
  if (m_DelayLeft > 0) {
    m_DelayLeft -= deltaTime;
    if (m_DelayLeft > 0) return;
    // With 0.1 of delay left, a frame of 0.25 leaves 0.15 for the tween.
    deltaTime = -m_DelayLeft;  // the part of the frame after the delay
    m_DelayLeft = 0;
  }
  if (m_Duration <= 0) return Finish(0);
  m_Factor += m_Direction * deltaTime / m_Duration;
  switch (m_Style) {
    case Style::Once:
      // The overshoot is turned back into time: factor 1.25 over a duration of 2 leaves 0.5.
      if (m_Factor >= 1) return Finish((m_Factor - 1) * m_Duration);
      if (m_Factor <= 0) return Finish(-m_Factor * m_Duration);
      break;
    case Style::Loop:
      // Rounding down also wraps backward play: -0.25 becomes 0.75.
      m_Factor -= std::floor(m_Factor);
      break;
    case Style::PingPong:
      // Repeats for long frames: 2.5 reflects to -0.5, then to 0.5, reversing direction twice.
      while (m_Factor > 1 || m_Factor < 0) {
        m_Factor = m_Factor > 1 ? 2 - m_Factor : -m_Factor;
        m_Direction = -m_Direction;
      }
      break;
  }
  Sample(m_Factor);
}

void UITweener::Finish(float excess) {
  m_Factor = m_Direction > 0 ? 1.0f : 0.0f;
  m_Leftover = excess;
  Sample(m_Factor);
  // Disabled before the event, so a handler that calls Play leaves the tween running.
  SetEnabled(false);
  m_OnFinished.Raise();
}

}  // namespace ui
