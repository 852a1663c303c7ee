/*
 * Merges the world corners of the widgets found under a transform into one enclosing rectangle.
 */
#include "tests/screens/common/WidgetBounds.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "ui/UIWidget.h"

namespace test {

engine::Rect WidgetBounds(const engine::Transform* root) {
  engine::Rect r{0, 0, 0, 0};
  if (!root) return r;
  // The first corner replaces the zero rectangle; merged with it, corners at 10 and 20 would give
  // a minimum of 0.
  bool any = false;
  for (const ui::UIWidget* w : root->gameObject().GetComponentsInChildren<ui::UIWidget>()) {
    for (engine::Vec2 p : w->WorldCorners()) {
      r = any ? engine::Rect{std::min(r.xMin, p.x), std::min(r.yMin, p.y), std::max(r.xMax, p.x),
                             std::max(r.yMax, p.y)}
              : engine::Rect{p.x, p.y, p.x, p.y};
      any = true;
    }
  }
  return r;
}

}  // namespace test
