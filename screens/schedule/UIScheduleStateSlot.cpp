/*
 * Animates a stat's change with two gauges, an arrow and, for a falling life stat, a shake.
 * UpdateUI resets the slot, PlayEffect sets the start and end values and the direction, and Update
 * moves one gauge each frame until EndEffect settles it. m_Status drives this: None makes Update
 * idle, while Up or Down selects the gauge that moves.
 */
#include "screens/schedule/UIScheduleStateSlot.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "data/tables/TableManager.h"
#include "engine/core/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/util/Random.h"
#include "framework/pool/PoolManager.h"

void UIScheduleStateSlot::VisitFields(engine::FieldVisitor& v) {
  UIBaseStateSlot::VisitFields(v);
  v.Field("kEFFECT_DURATION", kEFFECT_DURATION);
  v.Field("kSHAKING_DURATION", kSHAKING_DURATION);
  v.Field("kSHAKING_MIN", kSHAKING_MIN);
  v.Field("kSHAKING_MAX", kSHAKING_MAX);
  v.Field("m_SpriteOfArrow", m_SpriteOfArrow);
  v.Field("m_EffectGauge", m_EffectGauge);
  v.Field("m_RootOfUpEffect", m_RootOfUpEffect);
  v.Field("m_RootOfDownEffect", m_RootOfDownEffect);
}

void UIScheduleStateSlot::UpdateUI(const ScheduleStatData& data) {
  // Slots are reused, so both amounts start from zero; otherwise GetCurrentStat would add changes
  // from an earlier use.
  m_SumStatQty = 0;
  m_AddStatQty = 0;
  UIBaseStateSlot::UpdateUI(data);
  m_Status = kSTATUS::None;
  if (m_SpriteOfArrow) m_SpriteOfArrow->SetEnabled(false);
  if (m_EffectGauge) m_EffectGauge->gameObject().SetActive(false);
  if (m_RootOfUpEffect) m_RootOfUpEffect->SetActive(false);
}

// Caps the sum at the stat's maximum but not at zero: a base of 95 with 3 summed and 10 added
// gives 100 when the maximum is 100, while a large loss can come out negative.
int32_t UIScheduleStateSlot::GetCurrentStat() const {
  return std::min(UIBaseStateSlot::GetCurrentStat() + m_SumStatQty + m_AddStatQty,
                  TableManager::Instance()->GetMaxStat(m_Data.INDEX));
}

void UIScheduleStateSlot::SetEffectGauge(float value, engine::Color color) {
  if (!m_EffectGauge) return;
  m_EffectGauge->SetValue(value);
  if (ui::UIWidget* fill = m_EffectGauge->Foreground()) fill->SetColor(color);
  m_EffectGauge->gameObject().SetActive(true);
}

// A gain puts the effect gauge at the new value at once and lets the main gauge climb to it. A
// loss drops the main gauge at once and lets the effect gauge shrink after it, so the difference
// stays visible in both cases. A change of zero plays nothing.
void UIScheduleStateSlot::PlayEffect() {
  if (m_AddStatQty == 0) return;
  const int32_t current = GetCurrentStat();
  // Read before either branch touches the gauge, as this is where the movement starts.
  const float mainValue = m_Gauge ? m_Gauge->Value() : 0.0f;
  if (m_AddStatQty > 0) {
    UpdateArrowUp();
    if (m_RootOfUpEffect) m_RootOfUpEffect->SetActive(true);
    SetEffectGauge(GaugeRatio(current), IsWarning() ? kWARNING_EFFECT_COLOR : kUP_COLOR);
    m_CurrentValue = mainValue;
    m_DestinationValue = GaugeRatio(current);
    if (m_LabelOfQty) m_LabelOfQty->SetText(std::to_string(current));
    m_Status = kSTATUS::Up;
  } else {
    // Only life stats shake. The resting position is saved before the task starts, because the
    // shake is measured from it and returns to it.
    if (TableManager::Instance()->GetStatTypeData(m_Data.INDEX) ==
        StateTableData::kTYPE::LIFE_STAT) {
      m_OriginalPos = transform().localPosition;
      StopTask(m_ShakeTask);
      m_ShakeTask = StartTask(UpdateShaking());
    }
    UpdateArrowDown();
    if (m_RootOfDownEffect) m_RootOfDownEffect->SetActive(true);
    SetEffectGauge(mainValue, IsWarning() ? kWARNING_EFFECT_COLOR : kDOWN_COLOR);
    if (m_Gauge) m_Gauge->SetValue(GaugeRatio(current));
    m_CurrentValue = mainValue;
    m_DestinationValue = GaugeRatio(current);
    // GetCurrentStat can be negative after a loss, so the label stops at 0.
    if (m_LabelOfQty) m_LabelOfQty->SetText(std::to_string(std::max(current, 0)));
    m_Status = kSTATUS::Down;
  }
  m_Tick = 0;
}

void UIScheduleStateSlot::UpdateArrowUp() {
  if (!m_SpriteOfArrow) return;
  m_SpriteOfArrow->SetColor(kUP_COLOR);
  // A fall leaves the shared arrow sprite turned by 180 degrees, so a rise has to turn it back.
  m_SpriteOfArrow->transform().localEulerAngles = {};
  m_SpriteOfArrow->SetEnabled(true);
}

void UIScheduleStateSlot::UpdateArrowDown() {
  if (!m_SpriteOfArrow) return;
  m_SpriteOfArrow->SetColor(kDOWN_COLOR);
  m_SpriteOfArrow->transform().localEulerAngles = {0, 0, 180};
  m_SpriteOfArrow->SetEnabled(true);
}

// The answer depends on m_Status, so it must be asked for before the status returns to None.
ui::UIProgressBar* UIScheduleStateSlot::MovingGauge() const {
  return m_Status == kSTATUS::Up ? m_Gauge.Get() : m_EffectGauge.Get();
}

// Moves the gauge in a straight line over kEFFECT_DURATION. With a duration of 2 and a move from
// 0.4 to 0.8, a tick of 0.5 gives t = 0.25 and a value of 0.5.
void UIScheduleStateSlot::Update() {
  if (m_Status == kSTATUS::None) return;
  m_Tick += GetScene().GetTime().DeltaTime();
  if (m_Tick < kEFFECT_DURATION) {
    const float t = std::min(m_Tick / kEFFECT_DURATION, 1.0f);
    if (ui::UIProgressBar* gauge = MovingGauge()) {
      gauge->SetValue(m_CurrentValue + t * (m_DestinationValue - m_CurrentValue));
    }
    UpdateGaugeColor();
    return;
  }
  EndEffect();
}

// The moving gauge lands exactly on its target, whatever the last frame's step was.
void UIScheduleStateSlot::EndEffect() {
  // Has to come before m_Status is set to None, or a rise would end up setting the effect gauge
  // instead of the main one.
  if (ui::UIProgressBar* gauge = MovingGauge()) gauge->SetValue(m_DestinationValue);
  StopTask(m_ShakeTask);
  m_ShakeTask = 0;
  m_Status = kSTATUS::None;
  m_SumStatQty += m_AddStatQty;
  UpdateGaugeColor();
  if (m_SpriteOfArrow) m_SpriteOfArrow->SetEnabled(false);
  if (m_EffectGauge) m_EffectGauge->gameObject().SetActive(false);
  if (m_RootOfUpEffect) m_RootOfUpEffect->SetActive(false);
  if (m_RootOfDownEffect) m_RootOfDownEffect->SetActive(false);
}

engine::Task UIScheduleStateSlot::UpdateShaking() {
  double elapsed = 0;
  while (elapsed < kSHAKING_DURATION) {
    engine::Random& random = engine::Random::Shared();
    const float x = random.Range(kSHAKING_MIN, kSHAKING_MAX);
    const float y = random.Range(kSHAKING_MIN, kSHAKING_MAX);
    // Each offset is taken from the saved position and not from the last frame's, so the slot
    // jitters around one spot and doesn't drift.
    transform().localPosition = {m_OriginalPos.x + x, m_OriginalPos.y + y, 0};
    engine::NextFrame nextFrame;
    co_await nextFrame;
    elapsed += GetScene().GetTime().DeltaTime();
  }
  // Puts the slot back when the time has run out, with z at 0 as during the shake.
  transform().localPosition = {m_OriginalPos.x, m_OriginalPos.y, 0};
}

void UIScheduleStateSlot::DisposeObject() {
  // A shake left running would go on moving the slot after it is back in the pool.
  StopTask(m_ShakeTask);
  m_ShakeTask = 0;
  m_Data = {};
  Quillmark::PoolManager::Instance()->Push<UIScheduleStateSlot>({this});
}
