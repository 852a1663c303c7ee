#pragma once

#include "engine/core/Math.h"
#include "ui/UITweener.h"

namespace ui {

// Local scale of the tween's own object.
class TweenScale : public ValueTween<engine::Vec3> {
 public:
  std::string TypeName() const override { return "TweenScale"; }
  engine::Vec3 Value() const override;
  void SetValue(engine::Vec3 value) override;
  static TweenScale* Begin(engine::GameObject& object, float duration, engine::Vec3 scale) {
    return ValueTween::Begin<TweenScale>(object, duration, scale);
  }
};

// Local position of the tween's own object.
class TweenPosition : public ValueTween<engine::Vec3> {
 public:
  std::string TypeName() const override { return "TweenPosition"; }
  engine::Vec3 Value() const override;
  void SetValue(engine::Vec3 value) override;
  static TweenPosition* Begin(engine::GameObject& object, float duration, engine::Vec3 position) {
    return ValueTween::Begin<TweenPosition>(object, duration, position);
  }
};

// Alpha of the widget on the tween's object, or of its panel when it has no widget.
class TweenAlpha : public ValueTween<float> {
 public:
  std::string TypeName() const override { return "TweenAlpha"; }
  float Value() const override;
  void SetValue(float value) override;
  static TweenAlpha* Begin(engine::GameObject& object, float duration, float alpha) {
    return ValueTween::Begin<TweenAlpha>(object, duration, alpha);
  }
};

// Colour of the widget on the tween's object.
class TweenColor : public ValueTween<engine::Color> {
 public:
  std::string TypeName() const override { return "TweenColor"; }
  engine::Color Value() const override;
  void SetValue(engine::Color value) override;
  static TweenColor* Begin(engine::GameObject& object, float duration, engine::Color color) {
    return ValueTween::Begin<TweenColor>(object, duration, color);
  }
};

}  // namespace ui
