#pragma once

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "screens/state/UIBaseStateSlot.h"
#include "ui/UILabel.h"

// The bar of the stat screen: a life stat shows its maximum there.
class UIStateSlot : public UIBaseStateSlot {
  QM_COMPONENT(UIStateSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;
  void UpdateMaxQty(StateTableData::kTYPE type) override;

 private:
  engine::Ref<engine::GameObject> m_RootOfMax;
  engine::Ref<ui::UILabel> m_LabelOfMax;
};
