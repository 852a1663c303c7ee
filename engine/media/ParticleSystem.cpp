/*
 * Simulates particles on the processor, one step per frame. Update first ages the live particles
 * and then, while emission is on, adds new ones through Emit, Spawn and Make. Stop only ends
 * emission, so Age goes on until the last particle has died, whereas disabling also clears them at
 * once.
 */
#include "engine/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/templates/Fields.h"

namespace engine {

void ParticleSystem::VisitFields(FieldVisitor& visitor) {
  Component::VisitFields(visitor);
  visitor.Field("playOnAwake", playOnAwake);
  visitor.Field("looping", looping);
  visitor.Field("duration", duration);
  visitor.Field("emissionRate", emissionRate);
  visitor.Field("burstCount", burstCount);
  visitor.Field("maxParticles", maxParticles);
  visitor.Field("lifetime", lifetime);
  visitor.Field("speed", speed);
  visitor.Field("direction", direction);
  visitor.Field("spreadAngle", spreadAngle);
  visitor.Field("shapeSize", shapeSize);
  visitor.Field("gravity", gravity);
  visitor.Field("startSize", startSize);
  visitor.Field("endSize", endSize);
  visitor.Field("startColor", startColor);
  visitor.Field("endColor", endColor);
  visitor.Field("rotationSpeed", rotationSpeed);
  visitor.Field("seed", seed);
  visitor.Field("sprite", sprite);
}

void ParticleSystem::Play() {
  // Playing again during emission neither restarts the cycle nor reseeds; Stop has to come first.
  if (m_Emitting) return;
  m_Emitting = true;
  m_CycleStarted = false;
  m_CycleTime = 0;
  m_EmitDebt = 0;
  m_Random.Seed(static_cast<uint32_t>(seed));
}

void ParticleSystem::Stop() {
  m_Emitting = false;
}

void ParticleSystem::Clear() {
  m_Particles.clear();
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Update() {
  const float deltaTime = GetScene().GetTime().DeltaTime();
  // Ageing comes before emission, so a new particle is first seen at its starting position with
  // age 0.
  Age(deltaTime);
  if (m_Emitting) Emit(deltaTime);
}

void ParticleSystem::Age(float deltaTime) {
  for (Particle& p : m_Particles) {
    p.age += deltaTime;
    p.velocity = p.velocity + gravity * deltaTime;
    p.position = p.position + p.velocity * deltaTime;
    p.rotation += p.spin * deltaTime;
  }
  // Expired particles go first, so size and colour are worked out just for the survivors.
  std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
  for (Particle& p : m_Particles) {
    const float t = Clamp01(p.age / p.lifetime);
    p.size = Lerp(startSize, endSize, t);
    p.color = Lerp(startColor, endColor, t);
  }
}

void ParticleSystem::Emit(float deltaTime) {
  if (!m_CycleStarted) {
    m_CycleStarted = true;
    Spawn(burstCount);
  }
  // Carries the fraction between frames: a rate of 10 at 0.016 s adds 0.16 a frame, so the seventh
  // frame reaches 1.12, spawns one and keeps 0.12.
  m_EmitDebt += emissionRate * deltaTime;
  const int owed = static_cast<int>(m_EmitDebt);
  m_EmitDebt -= static_cast<float>(owed);
  Spawn(owed);

  m_CycleTime += deltaTime;
  if (m_CycleTime < duration) return;
  // The duration test also keeps a zero divisor out of the fmod below.
  if (!looping || duration <= 0) {
    m_Emitting = false;
    return;
  }
  // Keeps the overshoot so cycles do not drift: with duration 5, a time of 5.1 becomes 0.1.
  m_CycleTime = std::fmod(m_CycleTime, duration);
  Spawn(burstCount);
}

void ParticleSystem::Spawn(int count) {
  // Particles beyond the limit are dropped, not made up for later, as Emit has already taken them
  // off its debt.
  const int room = std::max(0, maxParticles - static_cast<int>(m_Particles.size()));
  for (int i = 0; i < std::min(count, room); ++i) m_Particles.push_back(Make());
}

// The order of the random draws is part of the result: adding or moving one changes what a given
// seed shows.
Particle ParticleSystem::Make() {
  Particle p;
  p.position = {m_Random.Range(-shapeSize.x / 2, shapeSize.x / 2),
                m_Random.Range(-shapeSize.y / 2, shapeSize.y / 2)};
  const float angle = (direction + m_Random.Range(-spreadAngle / 2, spreadAngle / 2)) *
                      std::numbers::pi_v<float> / 180;
  p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
  // The lower bound keeps Age from dividing by zero.
  p.lifetime = std::max(lifetime, 1e-3f);
  p.size = startSize;
  p.color = startColor;
  p.rotation = m_Random.Range(0.0f, 360.0f);
  p.spin = m_Random.Range(0, 2) == 0 ? rotationSpeed : -rotationSpeed;
  return p;
}

}  // namespace engine
