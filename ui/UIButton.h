#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/TouchHandler.h"

namespace ui {

// A tap target. Tap handlers are bound in the template as pairs of a target object
// (a path inside the template) and a method name that an engine::MethodTarget component
// on that object answers; code can also subscribe to OnClicked. A disabled button
// ignores taps, while its collider still takes them.
class UIButton : public engine::Component, public TouchHandler {
 public:
  struct Handler {
    engine::Ref<engine::GameObject> target;
    std::string method;
  };

  std::string TypeName() const override { return "UIButton"; }
  void VisitFields(engine::FieldVisitor& v) override;

  bool IsEnabled() const { return m_IsEnabled; }
  void SetIsEnabled(bool enabled) { m_IsEnabled = enabled; }
  bool IsPressed() const { return m_Pressed; }

  void AddHandler(engine::GameObject* target, std::string method);
  void ClearHandlers();
  std::vector<Handler> Handlers() const;
  engine::Event<>& OnClicked() { return m_OnClicked; }

  void OnPress(bool pressed) override { m_Pressed = pressed; }
  void OnClick() override;

 private:
  bool m_IsEnabled = true;
  bool m_Pressed = false;
  // Parallel lists, as templates store them: target i gets method i.
  std::vector<engine::Ref<engine::GameObject>> m_Targets;
  std::vector<std::string> m_Methods;
  engine::Event<> m_OnClicked;
};

}  // namespace ui
