#pragma once

#include <cstdint>
#include <vector>

// The generated cut-scene: a dark stage with a red disc crossing left to right, a green
// square falling top to bottom and a yellow bar sweeping round the centre, so every frame
// differs and each shape is told apart by its colour.
struct ClipSize {
  int width = 0;
  int height = 0;
};

// Frame `index` of `count` as RGB24 rows from the top.
std::vector<uint8_t> DrawClipFrame(ClipSize size, int index, int count);
