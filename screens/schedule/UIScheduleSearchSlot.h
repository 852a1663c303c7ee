/*
 * Declares a pooled choice button that carries its own copy of the choice and leaves sound,
 * locking and saving to the receiver.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SObject.h"
#include "story/records/VNSelectData.h"
#include "ui/UILabel.h"

// One choice of a search event.
class UIScheduleSearchSlot : public Quillmark::SObject, public engine::MethodTarget {
  QM_COMPONENT(UIScheduleSearchSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override;

  // Shows the choice; a tap hands it to `onChoose`.
  void UpdateUI(const VNSelectData& selectData, std::function<void(const VNSelectData&)> onChoose);
  void OnTouchSlot();

 private:
  engine::Ref<ui::UILabel> m_LabelOfSelect;
  int32_t m_Index = 0;
  // Passed to m_OnChoose by reference on a tap, so a receiver that needs it for longer should copy
  // it.
  VNSelectData m_SelectData;
  // Empty while the slot is in the pool; OnTouchSlot checks for that before calling.
  std::function<void(const VNSelectData&)> m_OnChoose;
};
