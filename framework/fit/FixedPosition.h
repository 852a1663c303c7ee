#pragma once

#include <cstdint>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/util/Enum.h"
#include "framework/core/SObject.h"

namespace Quillmark {

// Moves its widget once towards the edge that a taller (or wider) screen opened up, then
// removes itself.
class FixedPosition : public SObject {
  QM_COMPONENT(FixedPosition)

 public:
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (None, 0), (Top, 1), (Bottom, 2), (HalfTop, 3),
                       (HalfBottom, 4), (Left, 5), (Right, 6))

  void VisitFields(engine::FieldVisitor& v) override;

  void UpdateFixedPosition();
  void UpdatePosition(kTYPE type);
  void DisposeObject() override {}

  float m_StartDelay = 0;
  bool m_IsAutoStart = false;
  kTYPE m_Type = kTYPE::None;

 protected:
  void Awake() override;
};

}  // namespace Quillmark
