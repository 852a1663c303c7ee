#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SLayer.h"
#include "story/records/VNSelectData.h"
#include "ui/UIGrid.h"
#include "ui/UILabel.h"

class UIScheduleSearchSlot;

// The search event at the end of a Search schedule: its text and its choices. It stays
// until a choice is made (the back key does nothing) and takes one choice only.
class UIScheduleSearch : public Quillmark::SLayer {
  QM_COMPONENT(UIScheduleSearch)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  void Initialization() override;
  void DisposeObject() override;
  void OnEscapeEvent() override {}

  void UpdateUI(int32_t searchStoryIndex);
  // Saves the schedule with the choice; ignored while a choice is being saved.
  void Choose(const VNSelectData& choice);

 private:
  void OnChosen();

  engine::Ref<ui::UILabel> m_LabelOfEvent;
  engine::Ref<ui::UIGrid> m_GridOfSelect;
  std::vector<UIScheduleSearchSlot*> m_ListOfScheduleSearchSlot;
  bool m_IsTouch = false;
};
