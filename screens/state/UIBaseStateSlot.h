#pragma once

#include <cstdint>

#include "data/tables/ScheduleData.h"
#include "data/tables/StateTableData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/SObject.h"
#include "ui/UILabel.h"
#include "ui/UIProgressBar.h"

// A stat or life-stat bar: name, number and a gauge whose colour tells the state (full,
// ordinary stat, life stat in warning, life stat).
class UIBaseStateSlot : public Quillmark::SObject {
 public:
  void VisitFields(engine::FieldVisitor& v) override;

  virtual void UpdateUI(const ScheduleStatData& data);
  virtual void UpdateQty();
  virtual void UpdateMaxQty(StateTableData::kTYPE /*type*/) {}
  virtual void UpdateGauge();
  // The saved value with the worn costume's bonus, capped at the stat's maximum.
  virtual int32_t GetCurrentStat() const;

  void UpdateName();
  void UpdateGaugeColor();
  bool IsWarning() const;
  int32_t GetIndex() const { return m_Data.INDEX; }

  engine::Color kDEFAULT_LIFE_STAT_COLOR{0.18f, 0.68f, 0.42f, 1};
  engine::Color kDEFAULT_STAT_COLOR{0.17f, 0.65f, 0.64f, 1};
  engine::Color kWARNING_COLOR{0.87f, 0.09f, 0.09f, 1};
  engine::Color kUP_COLOR{1, 1, 1, 1};
  engine::Color kDOWN_COLOR{0.87f, 0.09f, 0.09f, 1};
  engine::Color kWARNING_EFFECT_COLOR{1, 0.39f, 0.42f, 1};
  engine::Color kMAX_COLOR{1, 0.74f, 0.3f, 1};

 protected:
  // current / the value of a full gauge; a full value of 0 shows any value above 0 full.
  static float GaugeRatio(int32_t current);
  static int32_t FullValue();
  void SetGaugeColor(engine::Color color);

  engine::Ref<ui::UIProgressBar> m_Gauge;
  engine::Ref<ui::UILabel> m_LabelOfName;
  engine::Ref<ui::UILabel> m_LabelOfQty;
  engine::Ref<engine::GameObject> m_RootOfWarning;
  ScheduleStatData m_Data;
};
