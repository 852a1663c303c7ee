#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/TouchHandler.h"
#include "ui/UIWidget.h"

namespace ui {

// A value 0..1 shown by a foreground widget: the fill amount of a filled sprite or
// texture, or else the widget's width as a share of its full width.
class UIProgressBar : public engine::Component {
 public:
  std::string TypeName() const override { return "UIProgressBar"; }
  void VisitFields(engine::FieldVisitor& v) override;

  float Value() const { return m_Value; }
  // Clamped to 0..1 and, with steps, to the nearest step; OnChange fires on change.
  void SetValue(float value);
  int NumberOfSteps() const { return m_Steps; }
  void SetNumberOfSteps(int steps) { m_Steps = steps; }
  UIWidget* Foreground() const { return m_Foreground.Get(); }
  void SetForeground(UIWidget* widget);
  engine::Event<float>& OnChange() { return m_OnChange; }

 protected:
  void Start() override { ShowValue(); }
  void ShowValue();
  // The full width of the foreground (remembered the first time it is shown).
  int FullWidth();

 private:
  float m_Value = 1;
  int m_Steps = 0;
  int m_FullWidth = -1;
  engine::Ref<UIWidget> m_Foreground;
  engine::Event<float> m_OnChange;
};

// A progress bar the player drags: pressing or dragging on its collider puts the value
// at the touch, along the foreground's width.
class UISlider : public UIProgressBar, public TouchHandler {
 public:
  std::string TypeName() const override { return "UISlider"; }
  void OnPress(bool pressed) override;
  void OnDrag(engine::Vec2 delta) override;

 private:
  void SetFromTouch();
};

}  // namespace ui
