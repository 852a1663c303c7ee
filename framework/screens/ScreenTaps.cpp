/*
 * Turns the input probe's verdict on an object into a tap answer with a reason, and finds buttons
 * by the method their handlers call. Callers can use the busy overlay flag to wait and try again.
 */
#include "framework/screens/ScreenTaps.h"

#include "engine/core/GameObject.h"
#include "framework/core/SLayer.h"
#include "framework/widgets/UIBaseNetworkProgress.h"
#include "ui/TapProbe.h"
#include "ui/UIButton.h"

namespace Quillmark {
namespace {

bool IsInside(const engine::GameObject* object, const engine::GameObject& root) {
  // The root counts as inside itself; a null object is inside nothing.
  for (; object; object = object->Parent()) {
    if (object == &root) return true;
  }
  return false;
}

bool IsBusyOverlay(const engine::GameObject* object) {
  // Climbs the parents because the covering object may be a child of the overlay.
  for (; object; object = object->Parent()) {
    if (object->GetComponent<UIBaseNetworkProgress>()) return true;
  }
  return false;
}

}  // namespace

TapCheck CheckTap(engine::GameObject& object) {
  const ui::TapProbe probe = ui::ProbeTap(object);
  TapCheck check{probe.Tappable(), probe.screenPoint, {}};
  // Tested before the general refusal, which would hide that this cover goes away by itself.
  if (probe.verdict == ui::TapProbe::Verdict::Covered && IsBusyOverlay(probe.cover)) {
    check.refusal = "it is behind the busy overlay";
    check.behindBusyOverlay = true;
  } else if (!probe.Tappable()) {
    check.refusal = probe.Reason();
  } else if (const ui::UIButton* button = object.GetComponent<ui::UIButton>();
             button && !button->IsEnabled()) {
    // The probe found the button reachable, so its answer is overridden here.
    check.tappable = false;
    check.refusal = "the button is disabled";
  }
  return check;
}

std::vector<ui::UIButton*> ButtonsCalling(SLayer& screen, std::string_view method) {
  engine::GameObject& root = screen.CacheGameObject();
  std::vector<ui::UIButton*> found;
  for (ui::UIButton* button : root.GetComponentsInChildren<ui::UIButton>(true)) {
    for (const ui::UIButton::Handler& handler : button->Handlers()) {
      if (handler.method == method && IsInside(handler.target.Get(), root)) {
        found.push_back(button);
        // A button with several matching handlers is listed once.
        break;
      }
    }
  }
  return found;
}

}  // namespace Quillmark
