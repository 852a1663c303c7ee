/*
 * Declares the layer that extends the framework's screen effects with the game's own codes. A row
 * enters through UpdateUI and runs as a coroutine, and FinishDirection can cut it short. The
 * public tuning values are also visited as fields, so the numbers given here are defaults. The
 * previous effect and the fire's position outlast a single row.
 */
#pragma once

#include <cstdint>

#include "engine/media/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "story/effect/UIBaseScreenEffect.h"
#include "story/layers/ZoomDirection.h"

// The game's screen-effect layer: zooms of the overlay, a camera jump and shakings,
// explosions, rain and fire, four door clips and a slide-out to the right. Framework
// codes go to the framework after the previous row's leftovers are cleared.
class UIScreenEffect : public Quillmark::UIBaseScreenEffect {
  QM_COMPONENT(UIScreenEffect)

 public:
  // Values a row's EFFECT is cast to. The framework's list is tested first, so a number found in
  // both would be played by the framework.
  QM_CLASS_ENUM_VALUES(kEFFECT, int32_t, (None, 0), (ZoomIn, 8), (ZoomOut, 9), (ZoomIn3Step, 10),
                       (ZoomOut3Step, 11), (ExtremeZoomIn, 12), (Jump, 14), (Explosion, 15),
                       (Rain, 16), (OpenRight, 17), (CloseLeft, 18), (OpenBoth, 19),
                       (CloseBoth, 20), (MediumShaking, 22), (StrongShaking, 23), (Fire, 24),
                       (DisappearRight, 25))
  QM_CLASS_ENUM_VALUES(kANIMATION, int32_t, (OpenRight, 0), (CloseLeft, 1), (OpenBoth, 2),
                       (CloseBoth, 3))
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (UpdateAdIgnore, 0))

  void VisitFields(engine::FieldVisitor& v) override;
  void Initialization() override;
  void Hide() override;
  void DisposeObject() override;
  void Notify(const Quillmark::EnumMessage& message) override;
  void UpdateUI(VNScreenData& data) override;
  void FinishDirection() override;

  // Has to run before m_PrevEffect takes the new row's effect, since it compares the two.
  void ParticleObjectOff(const VNScreenData& data);
  void TextureLocalScale(float scale);
  // Looks the state up by the enumerator's name, so kANIMATION must spell the doors as kEFFECT
  // does.
  void AnimClipExit(kANIMATION clip);

  float kZOOM_DELAY = 1;
  float kEXTREME_ZOOM_IN = 5;
  float kMEDIUM_SHAKING_MIN = -70;
  float kMEDIUM_SHAKING_MAX = 70;
  float kSTRONG_SHAKING_MIN = -150;
  float kSTRONG_SHAKING_MAX = 150;
  float kJUMP_SPEED = 2;
  float kJUMP_HEIGHT = 250;
  // Also the step by which the explosion counts its time, so it must stay above 0 or the loop
  // would not end.
  float kEXPLOSION_RESTART_TIME = 0.25f;

 private:
  engine::Task PlayGameDirection(kEFFECT effect);
  engine::Task UpdateJump();
  engine::Task UpdateExplosion();
  engine::Task UpdateParticles(kEFFECT effect);
  engine::Task UpdateDoor(kEFFECT effect);
  engine::Task UpdateShakingSteps(kEFFECT effect);
  engine::Task UpdateDispearRight();
  void SetGameFinishedState(kEFFECT effect);
  Quillmark::ZoomSettings Zooms() const;

  engine::Ref<engine::GameObject> m_RootOfExplosion;
  engine::Ref<engine::ParticleSystem> m_ParticleExplosion;
  engine::Ref<engine::GameObject> m_RootOfRain;
  engine::Ref<engine::ParticleSystem> m_ParticleRain;
  engine::Ref<engine::GameObject> m_RootOfFire;
  engine::Ref<engine::ParticleSystem> m_ParticleFire;
  engine::Ref<ui::UITexture> m_DummyTexture;
  // Last game effect shown, or None after a framework row.
  kEFFECT m_PrevEffect = kEFFECT::None;
  engine::Vec2 m_PrevFirePos;
};
