/*
 * A timed phase is a per-frame loop that hands its progress to a setter; a plain wait is the same
 * loop with a setter that does nothing.
 */
#include "story/layers/DirectionPhase.h"

namespace Quillmark {

engine::Task TimedPhase(const engine::Scene& scene, float duration,
                        std::function<void(float)> apply, float timeScale) {
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += scene.GetTime().DeltaTime() * timeScale;
    apply(PhaseRatio(elapsed, duration));
    co_await engine::NextFrame();
  }
}

engine::Task WaitPhase(const engine::Scene& scene, float seconds) {
  engine::Task wait = TimedPhase(scene, seconds, [](float) {});
  co_await wait;
}

}  // namespace Quillmark
