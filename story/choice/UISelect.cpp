/*
 * Shows the options of a choice and, when there is a time limit, takes one itself as time runs
 * out. A single option is kept in its own list, without a timer; several go through the base
 * layout and may start one. RunTimer counts down frame by frame, and messages pause, resume or
 * stop it through shared flags.
 */
#include "story/choice/UISelect.h"

#include "engine/core/Scene.h"
#include "engine/templates/Fields.h"
#include "framework/popup/PopupManager.h"
#include "story/choice/TimeOutOption.h"
#include "story/choice/UISelectSlot.h"
#include "story/interpreter/VNScriptInterpreter.h"

void UISelect::VisitFields(engine::FieldVisitor& v) {
  UIBaseSelect::VisitFields(v);
  v.Field("m_RootOfTimer", m_RootOfTimer);
  v.Field("m_SliderOfTimer", m_SliderOfTimer);
}

void UISelect::DisposeObject() {
  StopTimer();
  ReleaseSlots(m_SelectSlotList);
  UIBaseSelect::DisposeObject();
}

void UISelect::Hide() {
  UIBaseSelect::Hide();
  StopTimer();
  ReleaseSlots(m_SelectSlotList);
}

void UISelect::ShowTimer(bool shown) {
  if (engine::GameObject* root = m_RootOfTimer.Get()) root->SetActive(shown);
}

void UISelect::UpdateUI(std::vector<VNSelectData> options, float timeLimit) {
  SetEnableDirection(true);
  CacheTransform().localPosition = {0, 0, 0};
  if (options.size() == 1) {
    if (Quillmark::UIBaseSelectSlot* slot = TakeSlot(options.front(), {0, 0, 0})) {
      m_SelectSlotList.push_back(slot);
    }
    m_IsActiveTimer = false;
    ShowTimer(false);
    Show();
    return;
  }
  // The base call gets its own copy of the options, so the list is still whole for StartTimer.
  UIBaseSelect::UpdateUI(options, timeLimit);
  if (timeLimit > 0 && !m_List.empty()) {
    StartTimer(timeLimit, options);
  } else {
    m_IsActiveTimer = false;
    ShowTimer(false);
  }
}

void UISelect::StartTimer(float timeLimit, const std::vector<VNSelectData>& options) {
  m_RemainTime = timeLimit;
  const size_t timeOut = Quillmark::ChooseTimeOutOption(options);
  m_IsActiveTimer = true;
  m_IsPauseTimer = false;
  ShowTimer(true);
  // Buttons are matched to options by index. If the index lies beyond the buttons made, the
  // reference stays empty and running out of time touches nothing.
  engine::Ref<Quillmark::UIBaseSelectSlot> slot =
      timeOut < m_List.size() ? m_List[timeOut] : engine::Ref<Quillmark::UIBaseSelectSlot>();
  m_CoroutineOfTimer = StartTask(RunTimer(slot, timeLimit));
}

engine::Task UISelect::RunTimer(engine::Ref<Quillmark::UIBaseSelectSlot> timeOutSlot,
                                float timeLimit) {
  while (true) {
    if (m_RemainTime <= 0) {
      // Cleared before the touch, so a StopTimer call made while the touch is handled does not try
      // to stop the task it is running in.
      m_CoroutineOfTimer = 0;
      if (auto* slot = dynamic_cast<UISelectSlot*>(timeOutSlot.Get())) slot->OnTouch();
      co_return;
    }
    if (!m_IsPauseTimer) {
      // With a limit of 10 and 4 seconds left the bar stands at 0.4. A paused timer keeps looping
      // but leaves bar and time alone.
      if (ui::UIProgressBar* bar = m_SliderOfTimer.Get()) bar->SetValue(m_RemainTime / timeLimit);
      m_RemainTime -= GetScene().GetTime().DeltaTime();
    }
    co_await engine::NextFrame();
  }
}

void UISelect::Notify(const Quillmark::EnumMessage& message) {
  std::optional<kNOTIFY> notify = Quillmark::EnumExtension::Parse<kNOTIFY>(message);
  if (!notify) return;
  switch (*notify) {
    case kNOTIFY::PauseTimer:
      if (m_IsActiveTimer) m_IsPauseTimer = true;
      return;
    case kNOTIFY::ResumeTimer:
      return ResumeTimer();
    case kNOTIFY::StopTimer:
      return StopTimer();
    case kNOTIFY::DisposeSlot:
      // Releases just the single-option button; the staircase buttons in m_List stay.
      return ReleaseSlots(m_SelectSlotList);
  }
}

void UISelect::ResumeTimer() {
  if (!m_IsActiveTimer) return;
  m_IsPauseTimer = false;
  // With time left, clearing the pause flag is enough for the countdown to go on. With none left,
  // a popup is shown whose callback ends the episode, provided the interpreter still exists by
  // then.
  if (m_RemainTime > 0) return;
  engine::Ref<Quillmark::VNScriptInterpreter> interpreter =
      GetScene().FindObjectOfType<Quillmark::VNScriptInterpreter>(true);
  Quillmark::PopupManager::Instance()->ShowPopup(kTIME_OUT_TEXT_CODE, false, [interpreter] {
    if (interpreter) interpreter->FinishEpisode(VNStoryData::kESCAPE::None, true);
  });
}

void UISelect::StopTimer() {
  if (!m_IsActiveTimer) return;
  m_IsActiveTimer = false;
  m_IsPauseTimer = false;
  if (m_CoroutineOfTimer != 0) StopTask(std::exchange(m_CoroutineOfTimer, 0));
}
