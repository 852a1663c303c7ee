#pragma once

#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SObject.h"

namespace Quillmark {

// A pooled particle effect of a background picture; its object bears the picture's name,
// by which the particle manager finds its pool.
class VNParticleObject : public SObject {
  QM_COMPONENT(VNParticleObject)

 public:
  // Gives the object back to the particle manager.
  void DisposeObject() override;
};

}  // namespace Quillmark
