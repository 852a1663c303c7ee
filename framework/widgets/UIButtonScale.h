#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "ui/TouchHandler.h"

namespace Quillmark {

// Shrinks a button while it is pressed and brings it back when released.
class UIButtonScale : public engine::Component, public ui::TouchHandler {
  QM_COMPONENT(UIButtonScale)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;

  void OnPress(bool isPressed) override;

  engine::Ref<engine::GameObject> tweenTarget;  // none: this object
  engine::Vec3 hover{1.1f, 1.1f, 1.1f};         // kept for templates; not used
  engine::Vec3 pressed{0.9f, 0.9f, 0.9f};
  float duration = 0.05f;

 protected:
  void Start() override { EnsureStarted(); }
  // A button hidden mid-press comes back at its resting size.
  void OnDisable() override;

 private:
  void EnsureStarted();
  engine::GameObject& Target() const;

  engine::Vec3 mScale = engine::Vec3::One();
  bool mStarted = false;
};

}  // namespace Quillmark
