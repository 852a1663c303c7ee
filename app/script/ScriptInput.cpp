#include "app/script/ScriptInput.h"

#include "engine/core/Scene.h"
#include "engine/render/TextEntry.h"
#include "framework/core/SLayer.h"
#include "framework/popup/UIPopUp.h"
#include "framework/screens/ScreenLookup.h"
#include "framework/screens/ScreenTaps.h"
#include "ui/UIButton.h"
#include "ui/UIInput.h"

using namespace Quillmark;

namespace {

// A press in one frame and its release in the next, as a finger would.
StepFailure TapPoint(ScriptContext& context, engine::Vec2 point) {
  engine::Input& input = context.scene.GetInput();
  input.QueueTouch({0, point, {}, engine::TouchPhase::Began});
  if (!context.runFrame()) return "the window was closed";
  input.QueueTouch({0, point, {}, engine::TouchPhase::Ended});
  if (!context.runFrame()) return "the window was closed";
  return {};
}

StepFailure TapObject(ScriptContext& context, engine::GameObject& object, const std::string& what) {
  const TapCheck check = CheckTap(object);
  if (!check.tappable) return "cannot tap " + what + ": " + check.refusal;
  return TapPoint(context, check.screenPoint);
}

StepFailure TapButton(ScriptContext& context, const ScriptStep& step) {
  SLayer* screen = FindActiveScreen(step.screenClass);
  if (!screen) return "no active screen " + step.screenClass;
  const std::vector<ui::UIButton*> buttons = ButtonsCalling(*screen, step.method);
  const std::string what = "button " + std::to_string(step.index) + " of " + step.screenClass +
                           " calling " + step.method;
  if (buttons.size() < static_cast<size_t>(step.index)) {
    return "no " + what + " (" + std::to_string(buttons.size()) + " such button" +
           (buttons.size() == 1 ? "" : "s") + ")";
  }
  return TapObject(context, buttons[static_cast<size_t>(step.index - 1)]->gameObject(), what);
}

StepFailure TapPopupButton(ScriptContext& context, const ScriptStep& step) {
  UIPopUp* popup = FrontPopup();
  if (!popup) return "no popup is shown";
  const std::vector<UIPopUpButton*>& buttons = popup->Buttons();
  if (buttons.size() < static_cast<size_t>(step.index)) {
    return "the front popup has " + std::to_string(buttons.size()) + " button" +
           (buttons.size() == 1 ? "" : "s");
  }
  return TapObject(context, buttons[static_cast<size_t>(step.index - 1)]->CacheGameObject(),
                   "popup button " + std::to_string(step.index));
}

StepFailure TypeText(ScriptContext& context, const ScriptStep& step) {
  bool focused = false;
  for (const ui::UIInput* field : context.scene.FindObjectsOfType<ui::UIInput>())
    focused = focused || field->IsSelected();
  if (!focused) return "no input field has the focus";
  engine::TextEntry::Instance().QueueText(step.text);
  return context.runFrame() ? StepFailure() : StepFailure("the window was closed");
}

}  // namespace

StepFailure RunInputStep(ScriptContext& context, const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Kind::Tap:
      return TapButton(context, step);
    case ScriptStep::Kind::TapPopup:
      return TapPopupButton(context, step);
    case ScriptStep::Kind::TapAt:
      return TapPoint(context, {step.x, step.y});
    case ScriptStep::Kind::Back:
      context.scene.GetInput().QueueBackKey();
      return context.runFrame() ? StepFailure() : StepFailure("the window was closed");
    case ScriptStep::Kind::Type:
      return TypeText(context, step);
    default:
      return "not an input step";
  }
}
