#pragma once

#include <cstdint>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/util/Enum.h"
#include "framework/core/SObject.h"

namespace Quillmark {

// Scales its widget once to cover the stretched canvas, then removes itself. The depth
// axis of the scale becomes 0: the UI is flat.
class FixedRatio : public SObject {
  QM_COMPONENT(FixedRatio)

 public:
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (FitToRatio, 0), (FitToPortrait, 1), (FitToHorizontal, 2),
                       (FitToTablet, 3))

  void VisitFields(engine::FieldVisitor& v) override;

  void UpdateFixedRatio();
  void DisposeObject() override {}

  float kSTART_DELAY = 0;
  kTYPE m_Type = kTYPE::FitToRatio;

 protected:
  void Awake() override;
};

}  // namespace Quillmark
