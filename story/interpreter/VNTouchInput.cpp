#include <cmath>

#include "engine/core/Scene.h"
#include "story/interpreter/VNScriptInterpreter.h"

// Taps and auto mode: a press is recorded during the frame's updates; the release and the
// auto advance are handled after the frame's other updates.

namespace Quillmark {
namespace {

const engine::Touch* FindTouch(const engine::Input& input, engine::TouchPhase phase) {
  for (const engine::Touch& touch : input.Touches()) {
    if (touch.phase == phase) return &touch;
  }
  return nullptr;
}

const engine::Touch* FindRelease(const engine::Input& input) {
  const engine::Touch* ended = FindTouch(input, engine::TouchPhase::Ended);
  return ended ? ended : FindTouch(input, engine::TouchPhase::Canceled);
}

}  // namespace

// Taps reach the story in its reading states, and on a choice row until the choice shows
// (so a direction without end cannot keep the options hidden).
bool VNScriptInterpreter::IsChoiceAwaited() const {
  return m_State == kSTATE::Select && !m_IsChoiceShown;
}

void VNScriptInterpreter::Update() {
  const bool reading = m_State == kSTATE::Talk || m_State == kSTATE::SelectTalk;
  if ((reading && m_Auto == kAUTO::None) || IsChoiceAwaited()) ReadPress();
}

void VNScriptInterpreter::LateUpdate() {
  const bool reading = m_State == kSTATE::Talk || m_State == kSTATE::SelectTalk;
  if (reading && m_Auto != kAUTO::None) return RunAuto();
  if (reading || IsChoiceAwaited()) return HandleRelease();
  // A press held while the options appeared is not a tap of the story: dropped here, its
  // release cannot reach the branch that an option then opens.
  m_IsTouch = false;
}

void VNScriptInterpreter::ReadPress() {
  const engine::Input& input = GetScene().GetInput();
  if (GetScene().GetTime().FrameCount() == m_IgnoredInputFrame) return;
  const engine::Touch* press = FindTouch(input, engine::TouchPhase::Began);
  if (!press || OnTouchIgnore()) return;
  m_IsTouch = true;
  m_PrevTouchPos = press->position;
}

void VNScriptInterpreter::HandleRelease() {
  if (!m_IsTouch) return;
  const engine::Input& input = GetScene().GetInput();
  if (GetScene().GetTime().FrameCount() == m_IgnoredInputFrame) {
    m_IsTouch = false;
    return;
  }
  for (const engine::Touch& touch : input.Touches()) {
    if (std::fabs(touch.position.x - m_PrevTouchPos.x) >= kDRAG_DISTANCE) m_IsTouch = false;
  }
  const engine::Touch* release = FindRelease(input);
  if (!m_IsTouch || !release) return;
  m_IsTouch = false;
  if (OnTouchIgnore()) return;
  if (IsEnableDirection()) {
    FinishDirection();
  } else if (m_State != kSTATE::Select && !MoveToNext(false)) {
    FinishEpisode(m_EscapeType, false);
  }
}

void VNScriptInterpreter::RunAuto() {
  if (OnTouchIgnore() || IsEnableDirection()) return;
  if (!MoveToNext(false)) SetAuto(kAUTO::None);
}

bool VNScriptInterpreter::IsEnableDirection() const {
  for (const UIBaseVNLayer* layer :
       {static_cast<const UIBaseVNLayer*>(m_Layers.m_Background.Get()),
        static_cast<const UIBaseVNLayer*>(m_Layers.m_ScreenEffect.Get()),
        static_cast<const UIBaseVNLayer*>(m_Layers.m_Character.Get()),
        static_cast<const UIBaseVNLayer*>(m_Layers.m_Illust.Get()),
        static_cast<const UIBaseVNLayer*>(m_Layers.m_Select.Get()),
        static_cast<const UIBaseVNLayer*>(m_Layers.m_Script.Get()),
        static_cast<const UIBaseVNLayer*>(m_Layers.m_Chatting.Get()),
        static_cast<const UIBaseVNLayer*>(m_Layers.m_Inference.Get()),
        static_cast<const UIBaseVNLayer*>(m_Layers.m_Reward.Get())}) {
    if (layer && layer->IsEnableDirection()) return true;
  }
  return false;
}

// One stage per tap, earliest first; the finished stage's end callback starts the next.
bool VNScriptInterpreter::FinishDirection() {
  auto running = [](const auto& ref) { return ref && ref->EnableDirection(); };
  if (running(m_Layers.m_Background)) {
    m_Layers.m_Background->FinishDirection();
    return false;
  }
  if (running(m_Layers.m_ScreenEffect)) m_Layers.m_ScreenEffect->FinishDirection();
  if (running(m_Layers.m_Character)) {
    m_Layers.m_Character->FinishDirection();
    return false;
  }
  if (running(m_Layers.m_Illust)) {
    m_Layers.m_Illust->FinishDirection();
    return false;
  }
  if (running(m_Layers.m_Script)) m_Layers.m_Script->FinishDirection();
  if (running(m_Layers.m_Chatting)) m_Layers.m_Chatting->FinishDirection();
  return true;
}

}  // namespace Quillmark
