/*
 * Runs a button's tap: subscribers of the click event come first, then the bound target and method
 * pairs in list order. The pairs are kept in two lists and joined only when read.
 */
#include "ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/MethodTarget.h"

namespace ui {

void UIButton::VisitFields(engine::FieldVisitor& v) {
  v.Field("isEnabled", m_IsEnabled);
  v.Field("onClickTargets", m_Targets);
  v.Field("onClickMethods", m_Methods);
}

void UIButton::AddHandler(engine::GameObject* target, std::string method) {
  m_Targets.emplace_back(target);
  m_Methods.push_back(std::move(method));
}

void UIButton::ClearHandlers() {
  m_Targets.clear();
  m_Methods.clear();
}

std::vector<UIButton::Handler> UIButton::Handlers() const {
  std::vector<Handler> handlers;
  // Stops at the shorter list, so three targets with two methods give two handlers.
  for (size_t i = 0; i < m_Targets.size() && i < m_Methods.size(); ++i) {
    handlers.push_back({m_Targets[i], m_Methods[i]});
  }
  return handlers;
}

void UIButton::OnClick() {
  if (!m_IsEnabled) return;
  // Taken before the event is raised, since a subscriber may already destroy the button.
  const engine::Ref<UIButton> self(this);
  m_OnClicked.Raise();
  // A handler may close the screen that holds this button; stop once it is gone.
  for (const Handler& handler : Handlers()) {
    if (!self) return;
    // A target that no longer exists is skipped and the remaining handlers still run.
    if (engine::GameObject* target = handler.target.Get())
      engine::InvokeOn(*target, handler.method);
  }
}

}  // namespace ui
