#pragma once

#include "engine/core/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SObject.h"

// The pooled particle shown where a touch ends; it goes back to its pool once its
// particles have run out.
class UITouchEffect : public Quillmark::SObject {
  QM_COMPONENT(UITouchEffect)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;
  void DisposeObject() override;

 protected:
  void Update() override;

 private:
  engine::Ref<engine::ParticleSystem> m_Particle;
};
