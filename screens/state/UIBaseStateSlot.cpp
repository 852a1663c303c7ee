/*
 * Fills a stat bar from one ScheduleStatData. UpdateUI stores the data, then name, number, gauge
 * and colour are worked out from it in turn. Number, gauge and colour go through the virtual
 * GetCurrentStat, so a subclass that overrides it changes all three together.
 */
#include "screens/state/UIBaseStateSlot.h"

#include <algorithm>
#include <string>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/text/TextManager.h"
#include "ui/UIWidget.h"

void UIBaseStateSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("kDEFAULT_LIFE_STAT_COLOR", kDEFAULT_LIFE_STAT_COLOR);
  v.Field("kDEFAULT_STAT_COLOR", kDEFAULT_STAT_COLOR);
  v.Field("kWARNING_COLOR", kWARNING_COLOR);
  v.Field("kUP_COLOR", kUP_COLOR);
  v.Field("kDOWN_COLOR", kDOWN_COLOR);
  v.Field("kWARNING_EFFECT_COLOR", kWARNING_EFFECT_COLOR);
  v.Field("kMAX_COLOR", kMAX_COLOR);
  v.Field("m_Gauge", m_Gauge);
  v.Field("m_LabelOfName", m_LabelOfName);
  v.Field("m_LabelOfQty", m_LabelOfQty);
  v.Field("m_RootOfWarning", m_RootOfWarning);
}

void UIBaseStateSlot::UpdateUI(const ScheduleStatData& data) {
  // Stored first, because the steps below read m_Data and not the parameter.
  m_Data = data;
  UpdateName();
  UpdateQty();
  UpdateGauge();
  UpdateGaugeColor();
  Show();
}

void UIBaseStateSlot::UpdateName() {
  if (m_LabelOfName) {
    m_LabelOfName->SetText(Quillmark::TextManager::Instance()->GetBundleText(m_Data.INDEX));
  }
}

void UIBaseStateSlot::UpdateQty() {
  if (m_LabelOfQty) m_LabelOfQty->SetText(std::to_string(GetCurrentStat()));
  UpdateMaxQty(TableManager::Instance()->GetStatTypeData(m_Data.INDEX));
}

void UIBaseStateSlot::UpdateGauge() {
  if (m_Gauge) m_Gauge->SetValue(GaugeRatio(GetCurrentStat()));
}

int32_t UIBaseStateSlot::GetCurrentStat() const {
  const int32_t bonus = DataManager::Instance()->GetUserCostumeStat(m_Data.INDEX);
  // With QTY 95, a bonus of 10 and a maximum of 100, the result is 100.
  return std::min(m_Data.QTY + bonus, TableManager::Instance()->GetMaxStat(m_Data.INDEX));
}

int32_t UIBaseStateSlot::FullValue() {
  return TableManager::Instance()->GetValueData(Constants::kVALUE_STATE_PROGRESS_BAR_MAX);
}

// With a full value of 200, 50 gives 0.25 and 300 is clamped to 1. The zero case is split off to
// avoid a division by zero.
float UIBaseStateSlot::GaugeRatio(int32_t current) {
  const int32_t full = FullValue();
  if (full == 0) return current > 0 ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(current) / static_cast<float>(full), 0.0f, 1.0f);
}

// Ordinary stats never warn. For a life stat the limit itself counts: with a limit of 20, 20 warns
// and 21 does not.
bool UIBaseStateSlot::IsWarning() const {
  if (TableManager::Instance()->GetStatTypeData(m_Data.INDEX) == StateTableData::kTYPE::STAT) {
    return false;
  }
  return GetCurrentStat() <=
         TableManager::Instance()->GetValueData(Constants::kVALUE_WARNING_MIN_LIFE_STAT);
}

void UIBaseStateSlot::SetGaugeColor(engine::Color color) {
  if (!m_Gauge) return;
  if (ui::UIWidget* fill = m_Gauge->Foreground()) fill->SetColor(color);
}

void UIBaseStateSlot::UpdateGaugeColor() {
  bool isWarningShown = false;
  // Tested first, so a value above full gets kMAX_COLOR whatever its type; a value equal to full
  // does not.
  if (GetCurrentStat() > FullValue()) {
    SetGaugeColor(kMAX_COLOR);
  } else if (TableManager::Instance()->GetStatTypeData(m_Data.INDEX) ==
             StateTableData::kTYPE::STAT) {
    SetGaugeColor(kDEFAULT_STAT_COLOR);
  } else if (IsWarning()) {
    SetGaugeColor(kWARNING_COLOR);
    isWarningShown = true;
  } else {
    SetGaugeColor(kDEFAULT_LIFE_STAT_COLOR);
  }
  if (m_RootOfWarning) m_RootOfWarning->SetActive(isWarningShown);
}
