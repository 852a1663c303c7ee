#pragma once

#include <string>

#include "data/tables/ScheduleData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SObject.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

// One of the plan's nine day slots: its number while empty, the picked schedule after.
class UIScheduleSlot : public Quillmark::SObject {
  QM_COMPONENT(UIScheduleSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;
  void UpdateUI(int index);
  void UpdateAddSchedule(const ScheduleData& row);
  void UpdateRemoveSchedule();

  std::string kEMPTY_SLOT_IMAGE_NAME = "schedule_empty";

 private:
  engine::Ref<ui::UISprite> m_SpriteOfBG;
  engine::Ref<ui::UILabel> m_LabelOfNumber;
  int m_Index = 0;
};
