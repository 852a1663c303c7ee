#pragma once

#include "engine/core/Math.h"

namespace ui {

// Touch notifications the UI camera sends to the components of the object that took
// a press (the front-most collider under the touch). A component that wants them
// implements this beside engine::Component.
class TouchHandler {
 public:
  virtual ~TouchHandler() = default;

  // True when a press starts on the object, false when it ends (wherever it ends).
  virtual void OnPress(bool /*pressed*/) {}
  // The press ended over the same object without dragging past the threshold.
  virtual void OnClick() {}
  // The pressed touch moved by `delta` world units.
  virtual void OnDrag(engine::Vec2 /*delta*/) {}
};

}  // namespace ui
