#include "app/script/ScriptInput.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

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

// How long a tap waits for the busy overlay to go before it is refused.
constexpr double kBUSY_OVERLAY_WAIT_SECONDS = 30;

// A press in one frame and its release in the next, as a finger would.
StepFailure TapPoint(ScriptContext& context, engine::Vec2 point) {
  engine::Input& input = context.scene.GetInput();
  input.QueueTouch({0, point, {}, engine::TouchPhase::Began});
  if (!context.runFrame()) return "the window was closed";
  input.QueueTouch({0, point, {}, engine::TouchPhase::Ended});
  if (!context.runFrame()) return "the window was closed";
  return {};
}

// What a tap step aims at, found afresh each frame since a wait may change the screens.
struct TapTarget {
  engine::GameObject* object = nullptr;
  std::string what;     // names the target in a refusal
  StepFailure failure;  // why there is no target
};

// Waits a bounded time while the busy overlay holds the target, as a tester would; the
// overlay goes by itself once its wait ends.
StepFailure TapWhenReachable(ScriptContext& context, const std::function<TapTarget()>& find) {
  auto frames = std::lround(kBUSY_OVERLAY_WAIT_SECONDS / context.frameSeconds);
  for (;; --frames) {
    const TapTarget target = find();
    if (!target.object) return target.failure;
    const TapCheck check = CheckTap(*target.object);
    if (check.tappable) return TapPoint(context, check.screenPoint);
    if (!check.behindBusyOverlay || frames <= 0)
      return "cannot tap " + target.what + ": " + check.refusal;
    if (!context.runFrame()) return "the window was closed";
  }
}

TapTarget FindButton(const ScriptStep& step) {
  SLayer* screen = FindActiveScreen(step.screenClass);
  if (!screen) return {nullptr, {}, "no active screen " + step.screenClass};
  const std::vector<ui::UIButton*> buttons = ButtonsCalling(*screen, step.method);
  const std::string what = "button " + std::to_string(step.index) + " of " + step.screenClass +
                           " calling " + step.method;
  if (buttons.size() < static_cast<size_t>(step.index)) {
    return {nullptr,
            {},
            "no " + what + " (" + std::to_string(buttons.size()) + " such button" +
                (buttons.size() == 1 ? "" : "s") + ")"};
  }
  return {&buttons[static_cast<size_t>(step.index - 1)]->gameObject(), what, {}};
}

TapTarget FindPopupButton(const ScriptStep& step) {
  UIPopUp* popup = FrontPopup();
  if (!popup) return {nullptr, {}, "no popup is shown"};
  const std::vector<UIPopUpButton*>& buttons = popup->Buttons();
  if (buttons.size() < static_cast<size_t>(step.index)) {
    return {nullptr,
            {},
            "the front popup has " + std::to_string(buttons.size()) + " button" +
                (buttons.size() == 1 ? "" : "s")};
  }
  return {&buttons[static_cast<size_t>(step.index - 1)]->CacheGameObject(),
          "popup button " + std::to_string(step.index),
          {}};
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
      return TapWhenReachable(context, [&step] { return FindButton(step); });
    case ScriptStep::Kind::TapPopup:
      return TapWhenReachable(context, [&step] { return FindPopupButton(step); });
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
