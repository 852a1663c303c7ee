#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// An axis-aligned rectangle in a widget's local space (y up) or in texture uv (0..1,
// v down from the top of the picture).
struct Rect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  float Width() const { return xMax - xMin; }
  float Height() const { return yMax - yMin; }
  bool operator==(const Rect&) const = default;
};

// Inset of a sliced picture, in pixels of the picture.
struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;
};

enum class FillDirection { Horizontal, Vertical, Radial360 };

// Triangles in local space, before the widget's transform maps them to the screen.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// Builders append to a mesh. uv is the picture's rectangle inside its texture, with
// uv.yMin the top edge (texture rows run downwards, local y runs upwards).
void AppendSimple(Mesh& mesh, Rect local, Rect uv, Color color);
// Nine pieces: corners keep their pixel size, edges and centre stretch. `pixelsToUv`
// converts picture pixels to uv units on each axis.
void AppendSliced(Mesh& mesh, Rect local, Rect uv, Border border, Vec2 pixelsToUv, Color color);
// The part of a simple picture that `amount` (0..1) reveals: from the left (or right
// when inverted), from the bottom (or top), or clockwise from twelve o'clock
// (counter-clockwise when inverted).
void AppendFilled(Mesh& mesh, Rect local, Rect uv, FillDirection direction, float amount,
                  bool invert, Color color);

}  // namespace engine
