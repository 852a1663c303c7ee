/*
 * Turns press and release into short scale tweens on the target object, measured from the resting
 * scale recorded at the first start or press.
 */
#include "framework/widgets/UIButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/templates/Fields.h"
#include "ui/Tweens.h"

namespace Quillmark {

void UIButtonScale::VisitFields(engine::FieldVisitor& visitor) {
  engine::Component::VisitFields(visitor);
  visitor.Field("tweenTarget", tweenTarget);
  visitor.Field("hover", hover);
  visitor.Field("pressed", pressed);
  visitor.Field("duration", duration);
}

void UIButtonScale::OnPress(bool isPressed) {
  if (!IsActiveAndEnabled()) return;
  EnsureStarted();
  // The factors apply to the resting scale, not the current one, so quick repeated presses don't
  // compound: a resting 2 with 0.9 goes to 1.8.
  const engine::Vec3 to =
      isPressed ? engine::Vec3{mScale.x * pressed.x, mScale.y * pressed.y, mScale.z * pressed.z}
                : mScale;
  ui::TweenScale* tween = ui::TweenScale::Begin(Target(), duration, to);
  tween->SetEasing(ui::Easing::EaseInOut);
}

void UIButtonScale::OnDisable() {
  // Until the first start or press mScale is still One, and writing it would overwrite the
  // template's own scale.
  if (!mStarted) return;
  if (auto* tween = Target().GetComponent<ui::TweenScale>()) {
    tween->SetValue(mScale);
    tween->SetEnabled(false);
  }
}

void UIButtonScale::EnsureStarted() {
  if (mStarted) return;
  mStarted = true;
  if (!tweenTarget) tweenTarget = &gameObject();
  mScale = Target().transform().localScale;
}

engine::GameObject& UIButtonScale::Target() const {
  engine::GameObject* target = tweenTarget.Get();
  return target ? *target : gameObject();
}

}  // namespace Quillmark
