#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable generator of the game. Main thread only.
class Random {
 public:
  static Random& Shared();

  void Seed(uint32_t seed) { m_Engine.seed(seed); }
  // Both ends included (max below min gives a value between them).
  float Range(float min, float max);
  // The top excluded; min when max <= min.
  int32_t Range(int32_t min, int32_t max);
  // In [0, 1], both ends included.
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937 m_Engine{std::random_device{}()};
};

}  // namespace engine
