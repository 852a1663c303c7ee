#include "framework/fit/ScreenFit.h"

#include <algorithm>

namespace Quillmark {

ScreenFit ScreenFit::Compute(engine::Vec2 designSize, engine::Vec2 deviceSize,
                             ScreenOrientation orientation) {
  ScreenFit fit;
  const float sx = deviceSize.x / designSize.x;
  const float sy = deviceSize.y / designSize.y;
  if (orientation == ScreenOrientation::Portrait) {
    if (sx < sy) {
      // Taller than the design: stretch vertically up to the cap, move edges outwards.
      const float b = std::min(sy / sx, kMAXRate);
      fit.Ratio = {1, b};
      fit.FixPixel = {0, designSize.y * (b - 1) * 0.5f};
    } else if (sx > sy) {
      // Wider, as tablets are: widen without a cap; edges stay.
      fit.Ratio = {sx / sy, 1};
    }
  } else if (sx > sy) {
    const float a = std::min(sx / sy, kMAXRate);
    fit.Ratio = {a, 1};
    fit.FixPixel = {designSize.x * (a - 1) * 0.5f, 0};
  }
  return fit;
}

}  // namespace Quillmark
