#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/templates/ComponentRegistry.h"
#include "story/choice/UIBaseSelect.h"
#include "ui/UIProgressBar.h"

class UISelectSlot;

// The game's choice layer: a single option stands centred without a timer; a timed choice
// shows a shrinking bar and, when the time is up, takes the time-out option. The timer
// pauses while the backlog is open.
class UISelect : public Quillmark::UIBaseSelect {
  QM_COMPONENT(UISelect)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (PauseTimer, 0), (ResumeTimer, 1), (StopTimer, 2),
                       (DisposeSlot, 3))

  // The bundle text of the popup that ends the episode when a paused choice ran out.
  static constexpr int32_t kTIME_OUT_TEXT_CODE = 1821;

  void VisitFields(engine::FieldVisitor& v) override;

  void DisposeObject() override;
  void Hide() override;
  void Notify(const Quillmark::EnumMessage& message) override;
  void FinishDirection() override {}
  void UpdateUI(std::vector<VNSelectData> options, float timeLimit) override;

  bool IsActiveTimer() const { return m_IsActiveTimer; }
  bool IsPauseTimer() const { return m_IsPauseTimer; }
  float RemainTime() const { return m_RemainTime; }
  const std::vector<engine::Ref<Quillmark::UIBaseSelectSlot>>& SingleSlot() const {
    return m_SelectSlotList;
  }

 private:
  void ShowTimer(bool shown);
  void StartTimer(float timeLimit, const std::vector<VNSelectData>& options);
  engine::Task RunTimer(engine::Ref<Quillmark::UIBaseSelectSlot> timeOutSlot, float timeLimit);
  void ResumeTimer();
  void StopTimer();

  engine::Ref<engine::GameObject> m_RootOfTimer;
  engine::Ref<ui::UIProgressBar> m_SliderOfTimer;
  std::vector<engine::Ref<Quillmark::UIBaseSelectSlot>> m_SelectSlotList;
  engine::TaskId m_CoroutineOfTimer = 0;
  bool m_IsActiveTimer = false;
  bool m_IsPauseTimer = false;
  float m_RemainTime = 0;
};
