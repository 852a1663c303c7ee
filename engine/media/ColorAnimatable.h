#pragma once

#include "engine/core/Math.h"

namespace engine {

// What alpha and colour curves of animation clips drive. A component that shows a
// colour (a UI widget, a panel) implements it beside Component; an animated object's
// curves then reach every such component on the object the curve's path names:
//
//   class Widget : public engine::Component, public engine::ColorAnimatable { ... };
//
// Alpha curves call SetAnimatedAlpha alone; colour curves ("color.r" ... "color.a")
// read AnimatedColor, replace the animated channels and call SetAnimatedColor.
class ColorAnimatable {
 public:
  virtual ~ColorAnimatable() = default;

  virtual Color AnimatedColor() const = 0;
  virtual void SetAnimatedColor(Color color) = 0;
  virtual float AnimatedAlpha() const = 0;
  virtual void SetAnimatedAlpha(float alpha) = 0;
};

}  // namespace engine
