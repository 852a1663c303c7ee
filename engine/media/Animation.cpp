/*
 * Keeps a list of named clip states and drives them each frame. Awake loads the template's clips
 * into the list, OnEnable may start the default one, and Update then moves the enabled states,
 * applies the blended pose, halts the states that ended and sends the passed events, in that
 * order. Applying the pose and sending events can both run outside code that changes the list, so
 * states held across them are checked again with Owns and a generation number.
 */
#include "engine/media/Animation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/media/AnimationEventWindow.h"
#include "engine/media/AnimationPose.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

namespace engine {

void Animation::VisitFields(FieldVisitor& visitor) {
  Component::VisitFields(visitor);
  visitor.Field("clip", m_DefaultClipPath);
  visitor.Field("clips", m_ClipPaths);
  visitor.Field("playAutomatically", playAutomatically);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
  if (!clip) return;
  // Removing first keeps names unique, as GetState returns the first match. The new state goes to
  // the end, so replacing clip 1 of 3 makes it number 3.
  RemoveClip(name);
  m_States.push_back(std::make_unique<AnimationState>(name, std::move(clip)));
}

void Animation::RemoveClip(const std::string& name) {
  std::erase_if(m_States, [&](const auto& state) { return state->Name() == name; });
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
  const AnimationState* state = GetState(name);
  return state ? &state->Clip() : nullptr;
}

AnimationState* Animation::GetState(const std::string& name) const {
  for (const auto& state : m_States) {
    if (state->Name() == name) return state.get();
  }
  return nullptr;
}

AnimationState* Animation::GetStateAt(int number) const {
  // With three states, 1 to 3 are valid and 3 reads index 2; 0 must be refused here, or the
  // subtraction below would index before the first element.
  if (number < 1 || static_cast<size_t>(number) > m_States.size()) return nullptr;
  return m_States[number - 1].get();
}

bool Animation::Play() {
  return Play(m_DefaultClip);
}

bool Animation::Play(const std::string& name) {
  AnimationState* target = GetState(name);
  if (!target) {
    Log::Warning("Animation on " + gameObject().Path() + ": no clip \"" + name + "\"");
    return false;
  }
  // The lookup comes before this loop, so an unknown name leaves the playing clips as they are.
  for (const auto& state : m_States) {
    if (state.get() != target && state->Enabled()) state->Halt();
  }
  target->Start(1);
  return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
  // No rate can be derived from such a length, so this becomes a plain Play, which restarts the
  // target even if it is playing.
  if (fadeLength <= 0) return Play(name);
  AnimationState* target = GetState(name);
  if (!target) {
    Log::Warning("Animation on " + gameObject().Path() + ": no clip \"" + name + "\"");
    return false;
  }
  // Weight change per second: a fade of 0.5 seconds gives a rate of 2.
  const float rate = 1 / fadeLength;
  for (const auto& state : m_States) {
    if (state.get() == target || !state->Enabled()) continue;
    state->m_FadeTarget = 0;
    state->m_FadeRate = rate;
  }
  // A target that already plays keeps its time, and one that was fading out turns back towards 1.
  if (!target->Enabled()) target->Start(0);
  target->m_FadeTarget = 1;
  target->m_FadeRate = rate;
  return true;
}

void Animation::Stop() {
  for (const auto& state : m_States) state->Halt();
}

void Animation::Stop(const std::string& name) {
  if (AnimationState* state = GetState(name)) state->Halt();
}

bool Animation::IsPlaying() const {
  return std::any_of(m_States.begin(), m_States.end(),
                     [](const auto& state) { return state->Enabled(); });
}

bool Animation::IsPlaying(const std::string& name) const {
  const AnimationState* state = GetState(name);
  return state && state->Enabled();
}

void Animation::Sample() {
  std::vector<const AnimationState*> playing;
  for (const auto& state : m_States) {
    if (state->Enabled()) playing.push_back(state.get());
  }
  ApplyPose(gameObject(), playing);
}

void Animation::Awake() {
  LoadTemplateClips();
}

void Animation::LoadTemplateClips() {
  auto load = [this](const std::string& path) -> std::string {
    if (path.empty()) return {};
    std::shared_ptr<AnimationClip> clip = Resources::Shared().Load<AnimationClip>(path);
    if (!clip) {
      Log::Warning("Animation on " + gameObject().Path() + ": cannot load clip " + path);
      return {};
    }
    const std::string name = clip->Name();
    AddClip(std::move(clip), name);
    return name;
  };
  for (const std::string& path : m_ClipPaths) load(path);
  // Loaded last, so the default clip replaces a listed one of the same name. A failed load leaves
  // m_DefaultClip as it was.
  if (std::string name = load(m_DefaultClipPath); !name.empty()) m_DefaultClip = name;
}

void Animation::OnEnable() {
  // The GetState test keeps a component without a default clip from logging Play's warning on each
  // activation.
  if (playAutomatically && GetState(m_DefaultClip)) Play(m_DefaultClip);
}

void Animation::OnDisable() {
  Stop();
}

void Animation::Update() {
  if (!IsPlaying()) return;
  const float deltaTime = GetScene().GetTime().DeltaTime();
  std::vector<PassedEvent> passed;
  std::vector<AnimationState*> ended;
  for (const auto& state : m_States) {
    if (!state->Enabled()) continue;
    Advance(*state, deltaTime, passed);
    const bool finished =
        state->WrapMode() == AnimationWrapMode::Once && state->Time() >= state->Length();
    if (finished) ended.push_back(state.get());
  }
  // Must come before the ended states are halted: Sample skips states that are not enabled, so
  // their end pose would be lost.
  Sample();
  for (AnimationState* state : ended) {
    if (!Owns(state)) continue;  // removed by a hook that the pose ran
    state->Halt();
    // The events that led to the end are still sent.
    for (PassedEvent& p : passed) {
      // Halt moves the state to a new generation, and Send would drop events that still carry the
      // old one.
      if (p.state == state) p.generation = state->m_Generation;
    }
  }
  Send(passed);
}

void Animation::Advance(AnimationState& state, float deltaTime, std::vector<PassedEvent>& passed) {
  if (!state.StepFade(deltaTime)) {
    state.Halt();  // faded out
    return;
  }
  const float from = state.Time();
  const float to = from + deltaTime * state.Speed();
  // The times go in unwrapped: a Loop clip of length 1 moving from 0.9 to 1.1 passes the events
  // after 0.9 up to 1, then those from 0 to 0.1.
  for (const AnimationEvent* event :
       EventsPassed(state.Clip(), state.WrapMode(), from, to, state.m_EventsFromStart)) {
    passed.push_back({&state, state.m_Generation, state.m_Clip, event});
  }
  state.m_Time = to;
  // Later steps leave out their start, since the step before included it as its end; an event at
  // 0.5 is thus not passed twice.
  state.m_EventsFromStart = false;
}

// Compares addresses without reading the state, so it may be asked about one that is already
// destroyed.
bool Animation::Owns(const AnimationState* state) const {
  return std::any_of(m_States.begin(), m_States.end(),
                     [state](const auto& own) { return own.get() == state; });
}

void Animation::Send(const std::vector<PassedEvent>& passed) {
  const Ref<Animation> self(this);
  for (const PassedEvent& p : passed) {
    // A handler may have stopped, restarted or removed the clip, or destroyed us.
    if (!self || !Owns(p.state) || p.state->m_Generation != p.generation) continue;
    bool handled = false;
    // Held as Refs because a handler may destroy a later receiver, whose Ref then yields null and
    // is skipped.
    std::vector<Ref<Component>> receivers;
    for (MethodTarget* r : gameObject().GetComponents<MethodTarget>()) {
      receivers.emplace_back(dynamic_cast<Component*>(r));
    }
    for (const Ref<Component>& ref : receivers) {
      auto* receiver = dynamic_cast<MethodTarget*>(ref.Get());
      if (receiver) handled |= receiver->InvokeMethod(p.event->method, p.event->argument);
      if (!self) return;
    }
    if (!handled) {
      Log::Warning("Animation on " + gameObject().Path() + ": event \"" + p.event->method +
                   "\" of clip " + p.clip->Name() + " has no receiver");
    }
  }
}

}  // namespace engine
