/*
 * Builds every zoom from one scale step, a timed phase that blends linearly between two scales.
 * PlayZoom picks the start and target and awaits the result, while ZoomEndScale gives the scale
 * for a zoom that is cut short.
 */
#include "story/layers/ZoomDirection.h"

#include "story/layers/DirectionPhase.h"

namespace Quillmark {

namespace {

float Target(const ZoomSettings& settings, float fallback) {
  return settings.value != 0 ? settings.value : fallback;
}

engine::Task ScaleStep(const engine::Scene& scene, float duration, float from, float to,
                       const std::function<void(float)>& setScale) {
  // Moving from 1 to 2, a ratio of 0.25 sets 1.25. The setter is captured by reference, which
  // holds because PlayZoom keeps it in its own frame until the awaited steps are over.
  engine::Task step = TimedPhase(
      scene, duration, [from, to, &setScale](float s) { setScale(from + (to - from) * s); });
  co_await step;
}

// Three zooms of one scale step each (to 2, 3, 4 or to 3, 2, 1), each followed by a pause.
engine::Task ThreeSteps(const engine::Scene& scene, const ZoomSettings& settings, bool in,
                        float from, const std::function<void(float)>& setScale) {
  for (int step = 1; step <= 3; ++step) {
    // Step 2, for example, targets 3 when zooming in and 2 when zooming out.
    const float to = in ? 1.0f + static_cast<float>(step) : 4.0f - static_cast<float>(step);
    engine::Task zoom = ScaleStep(scene, settings.duration, from, to, setScale);
    co_await zoom;
    // The last step is followed by a pause too, so with the default settings the whole direction
    // takes about 3 * (1 + 1) = 6 seconds.
    engine::Task pause = WaitPhase(scene, settings.stepDelay);
    co_await pause;
    from = to;
  }
}

}  // namespace

engine::Task PlayZoom(const engine::Scene& scene, kZOOM zoom, ZoomSettings settings,
                      float currentScale, std::function<void(float)> setScale) {
  engine::Task direction;
  switch (zoom) {
    case kZOOM::In:
      direction = ScaleStep(scene, settings.duration, 1, Target(settings, 2), setScale);
      break;
    case kZOOM::Out:
      // Here the record's value is the starting scale: a value of 3 zooms from 3 down to 1.
      direction = ScaleStep(scene, settings.duration, Target(settings, 2), 1, setScale);
      break;
    case kZOOM::In3Step:
      direction = ThreeSteps(scene, settings, true, currentScale, setScale);
      break;
    case kZOOM::Out3Step:
      direction = ThreeSteps(scene, settings, false, 4, setScale);
      break;
    case kZOOM::ExtremeIn:
      direction = ScaleStep(scene, settings.duration, 1, Target(settings, settings.extremeZoomIn),
                            setScale);
      break;
  }
  co_await direction;
}

float ZoomEndScale(kZOOM zoom, const ZoomSettings& settings) {
  switch (zoom) {
    case kZOOM::In:
      return Target(settings, 2);
    case kZOOM::In3Step:
      return Target(settings, 3);
    case kZOOM::ExtremeIn:
      return Target(settings, settings.extremeZoomIn);
    case kZOOM::Out:
    case kZOOM::Out3Step:
      break;
  }
  // Both zooms out end at normal size whatever the record's value is.
  return 1;
}

}  // namespace Quillmark
