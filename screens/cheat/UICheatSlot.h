#pragma once

#include <cstdint>
#include <string>

#include "data/tables/StorySeqTableData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SObject.h"
#include "ui/UILabel.h"

// One story-sequence row of the developer story selector; its button plays that story.
class UICheatSlot : public Quillmark::SObject, public engine::MethodTarget {
  QM_COMPONENT(UICheatSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override;

  // The title is the story's file name as it stands, not a text code.
  void UpdateUI(const StorySeqTableData& row);
  // Plays the story with the option bar in test-play mode, then closes the selector.
  void OnTouchSlot();
  int32_t StoryIndex() const { return m_StoryIndex; }

 private:
  engine::Ref<ui::UILabel> m_LabelOfTitle;
  int32_t m_StoryIndex = 0;
};
