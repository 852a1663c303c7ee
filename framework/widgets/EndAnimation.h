#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SObject.h"

namespace Quillmark {

// Turns the events of a template's animation clips into calls: the end event runs the
// handlers bound in the template (target object and method name, as button taps are).
class EndAnimation : public SObject, public engine::MethodTarget {
  QM_COMPONENT(EndAnimation)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;

  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;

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
