#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/AnimationState.h"

namespace engine {

// Plays animation clips on its object and the object's children. Each clip has a state
// (time, speed, weight) found by name or by number. Per frame the playing states move
// by the frame time times their speed, the pose of all of them is blended by weight and
// applied, and then the events the states passed are sent to the object's MethodTarget
// components: every one of them is asked, in component order, and an event that none
// has is logged. An event handler may stop or play clips; events of a state it stopped
// or restarted are not sent.
//
// With playAutomatically, the default clip plays from its start every time the
// component becomes enabled and active (so on every activation of the object); becoming
// inactive stops every clip.
//
// Template fields: "clip" (resource path of the default clip), "clips" (resource paths
// of the others), "playAutomatically".
class Animation final : public Component {
 public:
  static constexpr float kDefaultFadeLength = 0.3f;

  std::string TypeName() const override { return "Animation"; }
  void VisitFields(FieldVisitor& visitor) override;

  bool playAutomatically = true;

  // Adds a clip under a name (replacing a clip of that name, which stops).
  void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
  void RemoveClip(const std::string& name);
  const AnimationClip* GetClip(const std::string& name) const;
  const std::string& DefaultClipName() const { return m_DefaultClip; }
  void SetDefaultClipName(std::string name) { m_DefaultClip = std::move(name); }

  AnimationState* GetState(const std::string& name) const;
  // The number-th state in the order clips were added, counting from 1; none outside.
  AnimationState* GetStateAt(int number) const;
  size_t StateCount() const { return m_States.size(); }

  // Plays a clip from its start, stopping the others. False for an unknown clip.
  bool Play();
  bool Play(const std::string& name);
  // Fades the named clip in (from its start unless it plays already) and every other
  // playing clip out over fadeLength seconds; the faded-out clips then stop.
  bool CrossFade(const std::string& name, float fadeLength = kDefaultFadeLength);
  // Stops and rewinds; the pose stays as last applied.
  void Stop();
  void Stop(const std::string& name);

  bool IsPlaying() const;
  bool IsPlaying(const std::string& name) const;

  // Applies the pose of the playing states at their present times, now.
  void Sample();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct PassedEvent {
    AnimationState* state;
    uint64_t generation;
    std::shared_ptr<AnimationClip> clip;  // keeps the event alive if the clip is removed
    const AnimationEvent* event;
  };

  void LoadTemplateClips();
  void Advance(AnimationState& state, float deltaTime, std::vector<PassedEvent>& passed);
  void Send(const std::vector<PassedEvent>& passed);
  bool Owns(const AnimationState* state) const;

  std::string m_DefaultClipPath;
  std::vector<std::string> m_ClipPaths;
  std::string m_DefaultClip;
  std::vector<std::unique_ptr<AnimationState>> m_States;
};

}  // namespace engine
