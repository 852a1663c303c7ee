/*
 * Steps particle systems in quarter-second frames and checks how many particles live, where they
 * are and when playing ends. Make builds each system on an inactive object, the test adjusts its
 * fields, and activation or Play starts it. With the base values a frame emits one particle that
 * lives for four frames, so the expected counts can be worked out by hand.
 */
#include "engine/media/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // The object stays inactive while the fields are set, because enabling it can start playing at
  // once. Pass false to change more fields first, then activate it. Rate 4 times 0.25 s gives one
  // particle a frame.
  ParticleSystem* Make(bool active = true) {
    auto* object = harness.scene().CreateObject("Particles");
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->emissionRate = 4;
    system->lifetime = 1;
    system->speed = 100;
    system->direction = 90;
    object->SetActive(active);
    return system;
  }

  test::Harness harness;
};

TEST_F(ParticleSystemTest, PlayingFromTheFirstFrameUntilTheLastParticleDiesAfterStop) {
  ParticleSystem* system = Make();
  EXPECT_TRUE(system->IsPlaying());  // plays on enable, before anything is emitted
  EXPECT_TRUE(system->Particles().empty());
  harness.Step(4, 0.25f);
  EXPECT_EQ(system->Particles().size(), 4u);

  system->Stop();
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_TRUE(system->IsPlaying());  // live particles run out
  // At Stop the particles are 0.75, 0.5, 0.25 and 0 s old. Three frames later they would be 1.5,
  // 1.25, 1 and 0.75 s, and one is left, so a particle dies on reaching its lifetime of 1 s. The
  // next frame ends the last one.
  harness.Step(3, 0.25f);
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_EQ(system->Particles().size(), 1u);
  harness.Step(1, 0.25f);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_TRUE(system->Particles().empty());
}

TEST_F(ParticleSystemTest, OneCycleWithABurstEndsByItself) {
  ParticleSystem* system = Make(false);
  system->looping = false;
  // The cycle lasts two frames of 0.25 s. Emission then ends, while the burst made in the first
  // frame lives on and keeps IsPlaying true.
  system->duration = 0.5f;
  system->emissionRate = 0;
  system->burstCount = 3;
  system->playOnAwake = false;
  system->gameObject().SetActive(true);
  EXPECT_FALSE(system->IsPlaying());
  system->Play();
  harness.Step(1, 0.25f);
  EXPECT_EQ(system->Particles().size(), 3u);
  harness.Step(1, 0.25f);
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_TRUE(system->IsPlaying());
  harness.Step(4, 0.25f);
  EXPECT_FALSE(system->IsPlaying());
  system->Play();  // plays again, from a new burst
  harness.Step(1, 0.25f);
  EXPECT_EQ(system->Particles().size(), 3u);
}

TEST_F(ParticleSystemTest, ParticlesMoveFadeAndGrowOverTheirLife) {
  ParticleSystem* system = Make(false);
  system->startSize = 10;
  system->endSize = 30;
  system->startColor = {1, 1, 1, 1};
  system->endColor = {1, 0, 0, 0};
  system->gravity = {0, -100};
  system->sprite = "Snow";
  system->gameObject().SetActive(true);
  harness.Step(1, 0.25f);  // one particle, made at the end of this frame
  harness.Step(2, 0.25f);  // now 0.5 s old
  // The front particle is the oldest. The reference is read before another step can change the
  // list.
  const engine::Particle& p = system->Particles().front();
  // At half of its 1 s life each value is midway: size between 10 and 30 is 20, alpha and green
  // between 1 and 0 are 0.5.
  EXPECT_FLOAT_EQ(p.size, 20);
  EXPECT_FLOAT_EQ(p.color.a, 0.5f);
  EXPECT_FLOAT_EQ(p.color.g, 0.5f);
  EXPECT_NEAR(p.position.x, 0, 1e-3);
  // Gravity changes the velocity before the move in each frame: 75 * 0.25 + 50 * 0.25 = 31.25.
  // Moving first, or using the exact formula, would give another height.
  EXPECT_NEAR(p.position.y, 100 * 0.5 - 100 * (0.25 * 0.25 + 0.5 * 0.25), 1e-3);
  EXPECT_EQ(system->sprite, "Snow");
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSamePlayingAndInactiveClears) {
  // Each call builds a new system in the same scene. Positions are copied out before deactivation,
  // since that clears the particles.
  auto positions = [this](int32_t seed) {
    ParticleSystem* system = Make(false);
    system->seed = seed;
    system->shapeSize = {200, 50};
    system->spreadAngle = 60;
    system->gameObject().SetActive(true);
    harness.Step(3, 0.25f);
    std::vector<float> xs;
    for (const engine::Particle& p : system->Particles()) xs.push_back(p.position.x);
    system->gameObject().SetActive(false);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->Particles().empty());
    return xs;
  };
  const std::vector<float> first = positions(7);
  ASSERT_EQ(first.size(), 3u);
  // Seed 7 gives the same positions again although another system has run in between, so the
  // random sequence starts anew with each system.
  EXPECT_EQ(first, positions(7));
  EXPECT_NE(first, positions(8));
  for (float x : first) {
    EXPECT_GE(x, -200);
    EXPECT_LE(x, 200);
  }
}

TEST_F(ParticleSystemTest, NeverMoreThanMaxParticles) {
  ParticleSystem* system = Make();
  // At 100 a second one frame could emit 25 particles, and with a 10 s lifetime none dies during
  // the test, so the limit alone holds the count at 5.
  system->maxParticles = 5;
  system->emissionRate = 100;
  system->lifetime = 10;
  harness.Step(4, 0.25f);
  EXPECT_EQ(system->Particles().size(), 5u);
}

}  // namespace
