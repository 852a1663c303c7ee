/*
 * Ties each tween to the property it drives through a getter and setter that use the same target.
 * Scale and position go to the transform, while alpha and colour look up their target on the
 * object at each call.
 */
#include "ui/Tweens.h"

#include "engine/core/Transform.h"
#include "ui/UIPanel.h"
#include "ui/UIWidget.h"

namespace ui {

engine::Vec3 TweenScale::Value() const {
  return transform().localScale;
}
void TweenScale::SetValue(engine::Vec3 value) {
  transform().localScale = value;
}

engine::Vec3 TweenPosition::Value() const {
  return transform().localPosition;
}
void TweenPosition::SetValue(engine::Vec3 value) {
  transform().localPosition = value;
}

// The widget wins over a panel, here and in SetValue; with neither, this reads 1 and writing does
// nothing.
float TweenAlpha::Value() const {
  if (auto* widget = gameObject().GetComponent<UIWidget>()) return widget->Alpha();
  if (auto* panel = gameObject().GetComponent<UIPanel>()) return panel->Alpha();
  return 1;
}
void TweenAlpha::SetValue(float value) {
  if (auto* widget = gameObject().GetComponent<UIWidget>()) return widget->SetAlpha(value);
  if (auto* panel = gameObject().GetComponent<UIPanel>()) panel->SetAlpha(value);
}

// Without a widget this reads white, and SetValue has no effect.
engine::Color TweenColor::Value() const {
  auto* widget = gameObject().GetComponent<UIWidget>();
  return widget ? widget->GetColor() : engine::Color::White();
}
void TweenColor::SetValue(engine::Color value) {
  if (auto* widget = gameObject().GetComponent<UIWidget>()) widget->SetColor(value);
}

}  // namespace ui
