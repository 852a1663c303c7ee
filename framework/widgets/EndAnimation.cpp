/*
 * Receives animation clip events by name and either runs the handlers bound in the template or
 * deactivates the component's own object. The two lists come in through the visited fields, are
 * paired by index when the end event fires, and are emptied on disposal.
 */
#include "framework/widgets/EndAnimation.h"

#include <algorithm>

#include "engine/templates/Fields.h"

namespace Quillmark {

void EndAnimation::VisitFields(engine::FieldVisitor& visitor) {
  SObject::VisitFields(visitor);
  visitor.Field("m_CallbackTargets", m_CallbackTargets);
  visitor.Field("m_CallbackMethods", m_CallbackMethods);
}

bool EndAnimation::InvokeMethod(const std::string& method,
                                const engine::MethodArgument& /*argument*/) {
  if (method == "__END_ANIMATION__") return EndAnimationEvent(), true;
  if (method == "__END_ANIMATION_INACTIVE_") return EndAnimationInactiveEvent(), true;
  return false;
}

void EndAnimation::EndAnimationEvent() {
  // The shorter list decides, so three targets with two methods make two calls.
  const size_t count = std::min(m_CallbackTargets.size(), m_CallbackMethods.size());
  for (size_t i = 0; i < count; ++i) {
    // A target that no longer resolves is skipped, and the later pairs still run.
    if (engine::GameObject* target = m_CallbackTargets[i].Get()) {
      engine::InvokeOn(*target, m_CallbackMethods[i]);
    }
  }
}

void EndAnimation::EndAnimationInactiveEvent() {
  CacheGameObject().SetActive(false);
}

void EndAnimation::DisposeObject() {
  m_CallbackTargets.clear();
  m_CallbackMethods.clear();
}

}  // namespace Quillmark
