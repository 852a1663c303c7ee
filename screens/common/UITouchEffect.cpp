/*
 * Returns a finished touch effect to its pool instead of destroying it.
 */
#include "screens/common/UITouchEffect.h"

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"

void UITouchEffect::VisitFields(engine::FieldVisitor& visitor) {
  Quillmark::SObject::VisitFields(visitor);
  visitor.Field("m_Particle", m_Particle);
}

void UITouchEffect::DisposeObject() {
  Quillmark::PoolManager::Instance()->Push<UITouchEffect>({this});
}

void UITouchEffect::Update() {
  engine::ParticleSystem* particle = m_Particle.Get();
  // A missing particle reference counts as finished, so such an object does not linger on screen.
  if (!particle || !particle->IsPlaying()) DisposeObject();
}
