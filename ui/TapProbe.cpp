/*
 * Finds out whether a tap on the centre of an object's collider would reach it, and if not, why.
 * The checks run in a fixed order and stop at the first failure: collider, camera, visibility,
 * screen and clip, then a raycast through the camera. A later verdict therefore means the earlier
 * checks passed, and the screen point is filled in for every verdict after the camera check.
 */
#include "ui/TapProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "ui/BoxCollider.h"
#include "ui/UICamera.h"
#include "ui/UIPanel.h"
#include "ui/UIWidget.h"

namespace ui {
namespace {

// Only a widget on the object itself is asked for its alpha; an active object with an enabled
// collider and no widget counts as visible.
bool IsHidden(const engine::GameObject& object, const BoxCollider& collider) {
  if (!object.ActiveInHierarchy() || !collider.Enabled()) return true;
  const UIWidget* widget = object.GetComponent<UIWidget>();
  return widget && widget->FinalAlpha() <= 0;
}

bool IsOnScreen(engine::Vec2 point, engine::Vec2 screenSize) {
  return point.x >= 0 && point.y >= 0 && point.x <= screenSize.x && point.y <= screenSize.y;
}

}  // namespace

std::string TapProbe::Reason() const {
  switch (verdict) {
    case Verdict::Tappable:
      return "tappable";
    case Verdict::NoCollider:
      return "it has no collider";
    case Verdict::NoCamera:
      return "no camera takes input";
    case Verdict::Hidden:
      return "it is hidden";
    case Verdict::OffScreen:
      return "its centre is off the screen or clipped";
    case Verdict::Covered:
      return "it is covered by " + (cover ? cover->Path() : std::string("another object"));
  }
  return {};
}

TapProbe ProbeTap(engine::GameObject& object) {
  TapProbe probe;
  const BoxCollider* collider = object.GetComponent<BoxCollider>();
  // A fresh probe already holds NoCollider, so it can be returned as it is.
  if (!collider) return probe;
  const UICamera* camera = UICamera::Main(object.GetScene());
  if (!camera) {
    probe.verdict = TapProbe::Verdict::NoCamera;
    return probe;
  }
  const engine::Vec2 centre = object.transform().TransformPoint(collider->Center().XY());
  probe.screenPoint = camera->Mapping().ToTouch(centre);
  if (IsHidden(object, *collider)) {
    probe.verdict = TapProbe::Verdict::Hidden;
    return probe;
  }
  const UIPanel* panel = UIPanel::Find(object);
  // The two tests use different spaces: the screen test takes the mapped point, the panel test the
  // world centre.
  if (!IsOnScreen(probe.screenPoint, camera->ScreenSize()) ||
      (panel && !panel->IsVisibleAt(centre))) {
    probe.verdict = TapProbe::Verdict::OffScreen;
    return probe;
  }
  const std::vector<UICamera::Hit> hits = camera->Raycast(probe.screenPoint);
  // The first hit must be this very collider, compared by address. With no hits the verdict is
  // still Covered but cover stays null, which Reason words as "another object".
  if (hits.empty() || hits.front().collider != collider) {
    probe.verdict = TapProbe::Verdict::Covered;
    probe.cover = hits.empty() ? nullptr : &hits.front().collider->gameObject();
    return probe;
  }
  probe.verdict = TapProbe::Verdict::Tappable;
  return probe;
}

}  // namespace ui
