#pragma once

#include <algorithm>
#include <functional>

#include "engine/core/Scene.h"
#include "engine/core/Task.h"

namespace Quillmark {

// Start of the elapsed time of an endless direction, so its loop never reaches its end.
inline constexpr float kLIMITED_TIME = -1000000000.0f;

// The duration a record asks for: 0 means the layer's default.
inline float DirectionDuration(float duration, float defaultDuration) {
  return duration == 0 ? defaultDuration : duration;
}

// Elapsed over duration, clamped to 0..1; a phase without length is complete.
inline float PhaseRatio(float elapsed, float duration) {
  if (duration <= 0) return elapsed >= duration ? 1.0f : 0.0f;
  return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

// One timed phase of a direction: while the elapsed time is below the duration, adds the
// frame time, applies the clamped ratio and waits a frame. The first step runs in the
// caller's step, so the first frame already shows progress. `timeScale` multiplies the
// frame time (slides and jumps run faster than their duration).
engine::Task TimedPhase(const engine::Scene& scene, float duration,
                        std::function<void(float)> apply, float timeScale = 1.0f);

// Waits `seconds` of frame time, counted as the timed phases count it.
engine::Task WaitPhase(const engine::Scene& scene, float seconds);

}  // namespace Quillmark
