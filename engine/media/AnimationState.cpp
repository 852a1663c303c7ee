/*
 * Advances a clip's blend weight along its fade and maps its playing time to a time inside the
 * clip. Start and Halt both take a new generation, so code that remembered the earlier number can
 * tell that the playing it knew is over.
 */
#include "engine/media/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Unique across all states, so a state made where a removed one lived never matches it.
uint64_t NextGeneration() {
  static uint64_t generation = 0;
  return ++generation;
}

}  // namespace

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : m_Name(std::move(name)), m_Clip(std::move(clip)), m_WrapMode(m_Clip->WrapMode()) {}

void AnimationState::SetTime(float time) {
  m_Time = time;
  m_EventsFromStart = false;
}

float AnimationState::LocalTime() const {
  const float length = Length();
  // Also keeps a zero length out of fmod, which would give NaN.
  if (length <= 0) return 0;
  switch (m_WrapMode) {
    case AnimationWrapMode::Loop: {
      // fmod keeps the sign of the time: with length 2, time -0.5 gives -0.5 and then 1.5.
      const float t = std::fmod(m_Time, length);
      return t < 0 ? t + length : t;
    }
    case AnimationWrapMode::PingPong: {
      float t = std::fmod(m_Time, 2 * length);
      if (t < 0) t += 2 * length;
      // The second half of the period runs backwards: with length 2, time 3 gives 1.
      return t <= length ? t : 2 * length - t;
    }
    case AnimationWrapMode::Once:
    case AnimationWrapMode::ClampForever:
      break;
  }
  return std::clamp(m_Time, 0.0f, length);
}

void AnimationState::Start(float weight) {
  m_Enabled = true;
  m_Time = 0;
  m_Weight = weight;
  m_FadeTarget = 1;
  m_FadeRate = 0;
  m_EventsFromStart = true;
  m_Generation = NextGeneration();
}

void AnimationState::Halt() {
  m_Enabled = false;
  m_Time = 0;
  m_Weight = 0;
  m_FadeRate = 0;
  m_EventsFromStart = false;
  m_Generation = NextGeneration();
}

bool AnimationState::StepFade(float deltaTime) {
  if (m_FadeRate <= 0) return true;
  const float step = m_FadeRate * deltaTime;
  if (m_Weight < m_FadeTarget) {
    m_Weight = std::min(m_FadeTarget, m_Weight + step);
  } else {
    m_Weight = std::max(m_FadeTarget, m_Weight - step);
  }
  // min and max land exactly on the target, so the equality test is reliable.
  if (m_Weight == m_FadeTarget) m_FadeRate = 0;
  return !(m_FadeTarget == 0 && m_Weight == 0);
}

}  // namespace engine
