#pragma once

#include <functional>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/core/Task.h"

namespace Quillmark {

// The zooms the background, the illustration slots and the screen-effect layer play alike,
// each on its own picture through its own scale setter.
enum class kZOOM { In, Out, In3Step, Out3Step, ExtremeIn };

struct ZoomSettings {
  float duration = 1;       // of one zoom, or of each of the three steps
  float stepDelay = 1;      // pause after each of the three steps
  float extremeZoomIn = 5;  // target of the extreme zoom when the record gives none
  float value = 0;          // the record's VALUE: the target scale, 0 for the default
};

// The zoom an effect code names; the layers' effect enumerations name their zooms alike.
template <typename Effect>
std::optional<kZOOM> ZoomOf(Effect effect) {
  switch (effect) {
    case Effect::ZoomIn:
      return kZOOM::In;
    case Effect::ZoomOut:
      return kZOOM::Out;
    case Effect::ZoomIn3Step:
      return kZOOM::In3Step;
    case Effect::ZoomOut3Step:
      return kZOOM::Out3Step;
    case Effect::ExtremeZoomIn:
      return kZOOM::ExtremeIn;
    default:
      return std::nullopt;
  }
}

// Plays `zoom` through `setScale`. The three-step zoom in starts from `currentScale`;
// the three-step zoom out always starts from 4.
engine::Task PlayZoom(const engine::Scene& scene, kZOOM zoom, ZoomSettings settings,
                      float currentScale, std::function<void(float)> setScale);

// The scale `zoom` leaves when it is finished at once.
float ZoomEndScale(kZOOM zoom, const ZoomSettings& settings);

}  // namespace Quillmark
