/*
 * Paints a frame as a pure function of its index: nothing is kept between calls, so frames can be
 * drawn in any order. The index becomes a time from 0 to 1 that places every moving shape. Shapes
 * are painted back to front through one clipped pixel writer, later ones covering earlier ones.
 */
#include "tools/clip_maker/ClipFrames.h"

#include <cmath>

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// Pixels outside the picture are dropped, so shapes may reach past its edges without corrupting
// the buffer.
void Put(std::vector<uint8_t>& rgb, ClipSize size, int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= size.width || y >= size.height) return;
  uint8_t* p = &rgb[(static_cast<size_t>(y) * size.width + x) * 3];
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
}

}  // namespace

std::vector<uint8_t> DrawClipFrame(ClipSize size, int index, int count) {
  std::vector<uint8_t> rgb(static_cast<size_t>(size.width) * size.height * 3);
  // With 36 frames, index 35 gives exactly 1. A single frame stays at 0, which avoids dividing by
  // zero.
  const double t = count > 1 ? static_cast<double>(index) / (count - 1) : 0;
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      Put(rgb, size, x, y, {20, 24, static_cast<uint8_t>(40 + 60 * y / size.height)});

  const int radius = size.width / 8;
  // The disc stays wholly inside: at width 144 the radius is 18 and the centre runs from 18 to
  // 126.
  const int discX = static_cast<int>(radius + t * (size.width - 2 * radius));
  const int discY = size.height / 4;
  for (int y = -radius; y <= radius; ++y)
    for (int x = -radius; x <= radius; ++x)
      if (x * x + y * y <= radius * radius) Put(rgb, size, discX + x, discY + y, {230, 40, 40});

  const int side = size.width / 5;
  const int squareX = size.width - side - side / 2;
  // The top edge runs from 0 to height minus side, 228 for a height of 256 and a side of 28, so
  // the square ends on the bottom row.
  const int squareY = static_cast<int>(t * (size.height - side));
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) Put(rgb, size, squareX + x, squareY + y, {40, 210, 70});

  // A full turn: the bar ends at the angle it started from, turning clockwise because y grows
  // downwards.
  const double angle = t * 2 * M_PI;
  const int centreX = size.width / 2;
  const int centreY = size.height * 2 / 3;
  const int length = size.width / 3;
  for (int r = 0; r < length; ++r)
    for (int w = -2; w <= 2; ++w) {
      const double along = r, across = w;
      Put(rgb, size, centreX + static_cast<int>(along * std::cos(angle) - across * std::sin(angle)),
          centreY + static_cast<int>(along * std::sin(angle) + across * std::cos(angle)),
          {240, 220, 40});
    }
  return rgb;
}
