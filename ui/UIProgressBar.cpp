/*
 * Keeps a stepped value and shows it on a foreground widget, by fill or by width. Slider touches
 * are turned into a share of the full width and go through SetValue, so they are clamped and
 * stepped like any other value.
 */
#include "ui/UIProgressBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "ui/UICamera.h"
#include "ui/UISprite.h"
#include "ui/UITexture.h"

namespace ui {

void UIProgressBar::VisitFields(engine::FieldVisitor& v) {
  v.Field("value", m_Value);
  v.Field("numberOfSteps", m_Steps);
  v.Field("foreground", m_Foreground);
}

void UIProgressBar::SetForeground(UIWidget* widget) {
  m_Foreground = widget;
  // A negative width means not yet measured, so the new widget is measured on its own.
  m_FullWidth = -1;
  ShowValue();
}

void UIProgressBar::SetValue(float value) {
  value = engine::Clamp01(value);
  // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. Snapping comes before the comparison, so moves
  // within one step raise no event.
  if (m_Steps > 1) value = std::round(value * (m_Steps - 1)) / static_cast<float>(m_Steps - 1);
  if (value == m_Value) return;
  m_Value = value;
  ShowValue();
  m_OnChange.Raise(m_Value);
}

int UIProgressBar::FullWidth() {
  // Measured once, because ShowValue overwrites the width: 200 shown at 0.25 becomes 50, and
  // measuring again would shrink it further.
  if (m_FullWidth < 0 && m_Foreground) m_FullWidth = m_Foreground->Width();
  return m_FullWidth;
}

void UIProgressBar::ShowValue() {
  UIWidget* widget = m_Foreground.Get();
  if (!widget) return;
  if (auto* sprite = dynamic_cast<UISprite*>(widget);
      sprite && sprite->Type() == PictureFill::Type::Filled) {
    return sprite->SetFillAmount(m_Value);
  }
  if (auto* texture = dynamic_cast<UITexture*>(widget);
      texture && texture->Type() == PictureFill::Type::Filled) {
    return texture->SetFillAmount(m_Value);
  }
  widget->SetWidth(static_cast<int>(std::lround(FullWidth() * m_Value)));
}

void UISlider::OnPress(bool pressed) {
  if (pressed) SetFromTouch();
}

void UISlider::OnDrag(engine::Vec2) {
  SetFromTouch();
}

void UISlider::SetFromTouch() {
  UIWidget* foreground = Foreground();
  const UICamera* camera = UICamera::Main(GetScene());
  if (!foreground || !camera || FullWidth() <= 0) return;
  const Ray ray = camera->CurrentRay();
  const engine::Vec2 local =
      foreground->transform().InverseTransformPoint({ray.origin.x, ray.origin.y});
  // The touch is relative to the pivot, so the left edge must be found first. For a pivot offset
  // of 0.5 and width 200 it is -100, and a touch at 50 gives 0.75.
  const float left = -PivotOffset(foreground->GetPivot()).x * static_cast<float>(FullWidth());
  SetValue((local.x - left) / static_cast<float>(FullWidth()));
}

}  // namespace ui
