#include "engine/util/Random.h"

namespace engine {

Random& Random::Shared() {
  static Random random;
  return random;
}

float Random::Range(float min, float max) {
  // A 24-bit draw over [0, 2^24] inclusive, so both ends can come out exactly.
  constexpr uint32_t kSteps = 1u << 24;
  uint32_t step = std::uniform_int_distribution<uint32_t>(0, kSteps)(m_Engine);
  float t = static_cast<float>(step) / static_cast<float>(kSteps);
  return t >= 1.0f ? max : min + (max - min) * t;
}

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int32_t>(min, max - 1)(m_Engine);
}

}  // namespace engine
