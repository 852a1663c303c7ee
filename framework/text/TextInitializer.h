#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/util/Enum.h"
#include "framework/core/SObject.h"
#include "ui/UILabel.h"

namespace Quillmark {

// Fills a template's label from a text table once, when created, then removes itself.
class TextInitializer : public SObject {
  QM_COMPONENT(TextInitializer)

 public:
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (Local, 0), (Bundle, 1))

  void VisitFields(engine::FieldVisitor& visitor) override;
  void DisposeObject() override {}

 protected:
  void Awake() override;

 private:
  engine::Ref<ui::UILabel> m_Label;
  int32_t m_TextCode = 0;
  kTYPE m_Type = kTYPE::Bundle;
};

}  // namespace Quillmark
