#pragma once

#include <vector>

struct PackedArea {
  int x = 0, y = 0;
};

struct PackedPage {
  int width = 0, height = 0;
  std::vector<PackedArea> areas;  // in the order of the sizes given
};

// Shelf packing, tallest first, with two pixels between sprites so sliced edges never
// sample a neighbour. The page is the narrowest power-of-two width (from 128) whose height
// stays within twice the width; the height is what the shelves use.
PackedPage PackSprites(const std::vector<std::pair<int, int>>& sizes);
