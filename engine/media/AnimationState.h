#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/media/AnimationClip.h"

namespace engine {

// One clip of an Animation component and how it plays: time, speed, blend weight.
// Owned by the component; a pointer to it stays valid until its clip is removed.
class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

  const std::string& Name() const { return m_Name; }
  const AnimationClip& Clip() const { return *m_Clip; }
  float Length() const { return m_Clip->Length(); }

  // Playing time in seconds; setting it skips the events between the old and new time.
  float Time() const { return m_Time; }
  void SetTime(float time);

  // 1 plays forward at normal rate; 0 holds the clip where it is (still playing).
  float Speed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }

  AnimationWrapMode WrapMode() const { return m_WrapMode; }
  void SetWrapMode(AnimationWrapMode mode) { m_WrapMode = mode; }

  float Weight() const { return m_Weight; }
  bool Enabled() const { return m_Enabled; }

  // The clip time the pose is taken from: the playing time wrapped by the wrap mode.
  float LocalTime() const;

 private:
  friend class Animation;

  void Start(float weight);  // plays from the beginning
  void Halt();               // stops and rewinds
  // Moves the weight towards its fade target; false once a fade-out has ended.
  bool StepFade(float deltaTime);

  std::string m_Name;
  std::shared_ptr<AnimationClip> m_Clip;
  float m_Time = 0;
  float m_Speed = 1;
  float m_Weight = 0;
  float m_FadeTarget = 1;
  float m_FadeRate = 0;  // weight per second; 0 when not fading
  bool m_Enabled = false;
  bool m_EventsFromStart = false;  // the next step also fires events at its start time
  uint64_t m_Generation = 0;       // new whenever the state is started or stopped
  AnimationWrapMode m_WrapMode;
};

}  // namespace engine
