#pragma once

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace engine {
class FieldVisitor;
}

namespace ui {

// How a picture covers its widget: stretched, nine-sliced, or partly revealed.
struct PictureFill {
  enum class Type { Simple, Sliced, Filled };

  Type type = Type::Simple;
  engine::FillDirection direction = engine::FillDirection::Horizontal;
  float amount = 1;
  bool invert = false;

  void VisitFields(engine::FieldVisitor& v);
  // Appends the picture's triangles for a widget rectangle. `pixelsToUv` converts the
  // picture's pixels to uv units (for sliced borders).
  void Build(engine::Mesh& mesh, engine::Rect local, engine::Rect uv, engine::Border border,
             engine::Vec2 pixelsToUv, engine::Color color) const;
};

}  // namespace ui
