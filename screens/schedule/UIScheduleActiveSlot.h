/*
 * Declares a pooled list entry that knows its schedule only by index and leaves the meaning of a
 * tap to the callback given to UpdateUI.
 */
#pragma once

#include <functional>
#include <vector>

#include "data/tables/ScheduleData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SObject.h"
#include "ui/UIGrid.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

class UIScheduleGradeSlot;

// One row of the plan screen's schedule list: the group's picture, name and grade stars.
class UIScheduleActiveSlot : public Quillmark::SObject, public engine::MethodTarget {
  QM_COMPONENT(UIScheduleActiveSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override;
  void UpdateUI(const ScheduleData& row, std::function<void(int32_t)> callback);
  void OnTouchSlot();

 private:
  engine::Ref<ui::UISprite> m_SpriteOfBG;
  engine::Ref<ui::UILabel> m_LabelOfName;
  engine::Ref<ui::UIGrid> m_GridOfGrade;
  // INDEX of the row last shown; this is the value passed to m_Callback.
  int32_t m_Index = 0;
  std::function<void(int32_t)> m_Callback;
  // Stars filled in by FillGradeStars for the current row. DisposeObject hands them back, so the
  // pointers are good only while the slot is in use.
  std::vector<UIScheduleGradeSlot*> m_ListOfGradeSlot;
};
