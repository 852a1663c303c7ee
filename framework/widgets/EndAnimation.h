#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/AnimationEventReceiver.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SObject.h"

namespace Quillmark {

// Turns the events of a template's animation clips into calls: the end event runs the
// handlers bound in the template (target object and method name, as button taps are).
class EndAnimation : public SObject, public engine::AnimationEventReceiver {
  QM_COMPONENT(EndAnimation)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;

  bool OnAnimationEvent(const std::string& method,
                        const engine::AnimationEventArgument& argument) override;

  // The events "__END_ANIMATION__" and "__END_ANIMATION_INACTIVE_" (names with two
  // leading underscores are reserved in C++, so the methods are named apart).
  void EndAnimationEvent();
  void EndAnimationInactiveEvent();
  void DisposeObject() override;

 private:
  // Parallel lists: target i gets method i.
  std::vector<engine::Ref<engine::GameObject>> m_CallbackTargets;
  std::vector<std::string> m_CallbackMethods;
};

}  // namespace Quillmark
