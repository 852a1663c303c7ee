#pragma once

#include "data/tables/ItemTableData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SObject.h"
#include "ui/UILabel.h"

// One stat bonus of a costume: the stat's name and the amount added.
class UICostumeStatSlot : public Quillmark::SObject {
  QM_COMPONENT(UICostumeStatSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  // Goes back to its pool.
  void DisposeObject() override;
  void UpdateUI(const QtyData& stat);

 private:
  engine::Ref<ui::UILabel> m_LabelOfTitle;
  engine::Ref<ui::UILabel> m_LabelOfQty;
};
