#pragma once

#include "engine/templates/ComponentRegistry.h"
#include "screens/state/UIBaseStateSlot.h"
#include "ui/UITable.h"

// The bar of the bag, the plan results and the stat warning: a life stat shows its sign
// and maximum beside the value, an ordinary stat only its value.
class UIBagStatBarSlot : public UIBaseStateSlot {
  QM_COMPONENT(UIBagStatBarSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;
  void UpdateMaxQty(StateTableData::kTYPE type) override;
  int32_t Index() const { return m_Data.INDEX; }

 private:
  engine::Ref<ui::UILabel> m_LabelOfMax;
  engine::Ref<ui::UILabel> m_LabelOfSign;
  engine::Ref<ui::UITable> m_TableOfStat;
};
