#pragma once

#include <string>

#include "engine/core/Math.h"

// How one generated sprite looks: a shape filled with a colour (shaded for buttons, blended
// from fill to fill2 for gradients) and framed by an edge of its own colour.
struct SpriteLook {
  std::string shape = "panel";
  engine::Color fill = engine::Color::White();
  engine::Color fill2 = engine::Color::White();
  engine::Color edge = engine::Color::Clear();
  float radius = 0;
  float edgeWidth = 0;
  std::string direction = "up";  // triangles: up, down, left, right, upperleft, lowerright
};

// True when the shape name is one SpriteColor draws.
bool IsKnownShape(const std::string& shape);

// The colour of pixel (px, py) of a sprite of the given size, row 0 at the top; edges are
// anti-aliased from a signed distance to the shape.
engine::Color SpriteColor(const SpriteLook& look, int width, int height, int px, int py);
