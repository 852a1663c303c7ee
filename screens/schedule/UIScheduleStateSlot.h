#pragma once

#include <cstdint>

#include "engine/core/Task.h"
#include "engine/templates/ComponentRegistry.h"
#include "screens/state/UIBaseStateSlot.h"
#include "ui/UISprite.h"

// The day-play screen's bar: shows a day's change with an arrow, a second gauge that the
// main gauge grows into (or that shrinks to it) and, for a falling life stat, a shake.
class UIScheduleStateSlot : public UIBaseStateSlot {
  QM_COMPONENT(UIScheduleStateSlot)

 public:
  QM_CLASS_ENUM_VALUES(kSTATUS, int32_t, (None, 0), (Up, 1), (Down, 2))

  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;
  void UpdateUI(const ScheduleStatData& data) override;
  int32_t GetCurrentStat() const override;

  // Sets the change to show at the next effect.
  void AddStat(int32_t qty) { m_AddStatQty = qty; }
  void PlayEffect();
  kSTATUS Status() const { return m_Status; }

  float kEFFECT_DURATION = 1;
  float kSHAKING_DURATION = 0.2f;
  float kSHAKING_MIN = -5;
  float kSHAKING_MAX = 5;

 protected:
  void Update() override;

 private:
  void UpdateArrowUp();
  void UpdateArrowDown();
  void EndEffect();
  engine::Task UpdateShaking();
  void SetEffectGauge(float value, engine::Color color);
  ui::UIProgressBar* MovingGauge() const;

  engine::Ref<ui::UISprite> m_SpriteOfArrow;
  engine::Ref<ui::UIProgressBar> m_EffectGauge;
  engine::Ref<engine::GameObject> m_RootOfUpEffect;
  engine::Ref<engine::GameObject> m_RootOfDownEffect;

  float m_Tick = 0;
  kSTATUS m_Status = kSTATUS::None;
  int32_t m_SumStatQty = 0;
  int32_t m_AddStatQty = 0;
  float m_CurrentValue = 0;
  float m_DestinationValue = 0;
  engine::Vec3 m_OriginalPos{};
  engine::TaskId m_ShakeTask = 0;
};
