#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Geometry.h"

namespace test {

// The bounds of the shown widgets under `root`, in design pixels from the screen's centre;
// an empty rectangle when there is no root or nothing is shown.
engine::Rect WidgetBounds(const engine::Transform* root);

}  // namespace test
