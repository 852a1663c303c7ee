#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/util/Random.h"

namespace engine {

// A live particle, in the system's local space (design pixels, y up).
struct Particle {
  Vec2 position;
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 0;
  Color color;
  float rotation = 0;  // degrees
  float spin = 0;      // degrees per second
};

// Emits sprites from a box around its object and moves them each frame. Play starts
// emission; Stop ends it and the live particles run out; it is playing from the Play
// call on until emission has ended and the last particle has died. Emission runs in
// cycles of `duration` seconds, each starting with `burstCount` particles and emitting
// `emissionRate` per second; without `looping` one cycle plays. Starting positions,
// directions and spins come from its own generator, seeded with `seed` at each Play, so
// every playing is the same. Drawing reads Particles() and `sprite`.
//
// Becoming active plays it when playOnAwake; becoming inactive stops and clears it.
class ParticleSystem final : public Component {
 public:
  std::string TypeName() const override { return "ParticleSystem"; }
  void VisitFields(FieldVisitor& visitor) override;

  bool playOnAwake = true;
  bool looping = true;
  float duration = 5;
  float emissionRate = 10;
  int32_t burstCount = 0;
  int32_t maxParticles = 1000;
  float lifetime = 1;
  float speed = 100;
  float direction = 90;   // degrees, 0 along +x, 90 up
  float spreadAngle = 0;  // degrees around the direction
  Vec2 shapeSize;         // box the particles start in; zero: the object's origin
  Vec2 gravity;           // pixels per second squared
  float startSize = 16;
  float endSize = 16;
  Color startColor = Color::White();
  Color endColor = Color::White();
  float rotationSpeed = 0;  // degrees per second, the sign chosen at random per particle
  int32_t seed = 1;
  std::string sprite;

  void Play();
  void Stop();
  void Clear();
  bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
  bool IsEmitting() const { return m_Emitting; }

  const std::vector<Particle>& Particles() const { return m_Particles; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Age(float deltaTime);
  void Emit(float deltaTime);
  void Spawn(int count);
  Particle Make();

  bool m_Emitting = false;
  bool m_CycleStarted = false;
  float m_CycleTime = 0;
  float m_EmitDebt = 0;  // fraction of a particle owed by the rate
  Random m_Random;
  std::vector<Particle> m_Particles;
};

}  // namespace engine
