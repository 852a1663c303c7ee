#pragma once

#include "engine/core/Math.h"

namespace ui {

// The point of a widget that sits at its object's position.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the size from the bottom-left corner (0..1 on each axis).
inline engine::Vec2 PivotOffset(Pivot pivot) {
  const int index = static_cast<int>(pivot);
  const float x = static_cast<float>(index % 3) * 0.5f;
  const float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
  return {x, y};
}

}  // namespace ui
