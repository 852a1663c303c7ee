#pragma once

#include "engine/core/Math.h"

namespace Quillmark {

enum class ScreenOrientation { Portrait, Landscape };

// How the design canvas is fitted to a device: the stretch per axis and the edge
// offset in design pixels that the fitting components apply.
struct ScreenFit {
  // The largest stretch: 1280 x 1.21875 = 1560, the tallest canvas.
  static constexpr float kMAXRate = 1.21875f;

  engine::Vec2 Ratio{1, 1};
  engine::Vec2 FixPixel{0, 0};

  static ScreenFit Compute(engine::Vec2 designSize, engine::Vec2 deviceSize,
                           ScreenOrientation orientation);
};

}  // namespace Quillmark
