/*
 * Finds the front-most collider under a touch and sends press, drag and click calls to the
 * handlers on its object. Press picks the object and remembers it, Drag keeps reporting to it
 * wherever the touch goes, and Release ends the press and decides whether it was a click. One
 * press is tracked at a time, in m_Pressed and m_DragDistance. Handlers may destroy the object
 * they sit on, so liveness is checked again between calls.
 */
#include "ui/UICamera.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "ui/TouchHandler.h"
#include "ui/UIPanel.h"

namespace ui {
namespace {

// Draw position of a collider: its own widget's, else the front-most widget below it.
struct HitOrder {
  int panelDepth = 0;
  // The lowest int puts a collider with no widget on or below it behind those with widgets at the
  // same panel depth.
  int widgetDepth = std::numeric_limits<int>::min();
  size_t treeIndex = 0;  // later in the tree draws in front among equal depths

  bool InFrontOf(const HitOrder& o) const {
    // Panel depth outweighs widget depth: a widget of depth 0 on panel 1 is in front of a widget
    // of depth 50 on panel 0.
    if (panelDepth != o.panelDepth) return panelDepth > o.panelDepth;
    if (widgetDepth != o.widgetDepth) return widgetDepth > o.widgetDepth;
    return treeIndex > o.treeIndex;
  }
};

HitOrder OrderOf(const BoxCollider& collider, size_t treeIndex) {
  HitOrder order;
  order.treeIndex = treeIndex;
  const engine::GameObject& object = collider.gameObject();
  if (const UIPanel* panel = UIPanel::Find(object)) order.panelDepth = panel->Depth();
  if (const UIWidget* own = object.GetComponent<UIWidget>()) {
    order.widgetDepth = own->Depth();
  } else {
    for (const UIWidget* w : object.GetComponentsInChildren<UIWidget>()) {
      order.widgetDepth = std::max(order.widgetDepth, w->Depth());
    }
  }
  return order;
}

void CollectColliders(engine::GameObject& object, std::vector<BoxCollider*>& out) {
  // Returning here cuts off the whole subtree, so an inactive parent also takes its descendants'
  // colliders out of play.
  if (!object.ActiveSelf()) return;
  for (BoxCollider* c : object.GetComponents<BoxCollider>()) {
    if (c->Enabled()) out.push_back(c);
  }
  // A parent's colliders are added before its children's, which gives children the higher tree
  // index and so the front place on equal depths.
  for (const auto& child : object.Children()) CollectColliders(*child, out);
}

template <typename F>
void NotifyHandlers(engine::GameObject* object, F&& call) {
  if (!object) return;
  // One handler's call may destroy the object, so this reference is tested before each further
  // component is touched.
  const engine::Ref<engine::GameObject> alive(object);
  for (engine::Component* component : object->GetComponents<engine::Component>()) {
    if (!alive) return;
    if (auto* handler = dynamic_cast<TouchHandler*>(component); handler && component->Enabled()) {
      call(*handler);
    }
  }
}

}  // namespace

void UICamera::VisitFields(engine::FieldVisitor& v) {
  v.Field("screenSize", m_ScreenSize);
  v.Field("dragThreshold", m_DragThreshold);
  v.Field("orthographicSize", m_OrthographicSize);
}

ScreenMapping UICamera::Mapping() const {
  return {transform().Position().XY(), m_ScreenSize, m_OrthographicSize};
}

Ray UICamera::ScreenPointToRay(engine::Vec2 screenPoint) const {
  const engine::Vec2 world = Mapping().ToWorld(screenPoint);
  // The ray starts at the camera's own z and runs straight along +z, as the view has no
  // perspective.
  return {{world.x, world.y, transform().Position().z}, {0, 0, 1}};
}

std::vector<UICamera::Hit> UICamera::Raycast(engine::Vec2 screenPoint) const {
  const engine::Vec2 world = Mapping().ToWorld(screenPoint);
  std::vector<BoxCollider*> colliders;
  for (const auto& root : GetScene().Roots()) CollectColliders(*root, colliders);
  std::vector<std::pair<HitOrder, Hit>> hits;
  for (size_t i = 0; i < colliders.size(); ++i) {
    BoxCollider* c = colliders[i];
    if (!c->ContainsWorldPoint(world)) continue;
    if (const UIPanel* panel = UIPanel::Find(c->gameObject()); panel && !panel->IsVisibleAt(world))
      continue;
    // The collider's position in the collected list serves as its tree index. It differs for each
    // collider, so no two hits tie.
    hits.push_back({OrderOf(*c, i), {c, world}});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const auto& a, const auto& b) { return a.first.InFrontOf(b.first); });
  std::vector<Hit> sorted;
  for (auto& [order, hit] : hits) sorted.push_back(hit);
  return sorted;
}

UICamera* UICamera::Main(engine::Scene& scene) {
  for (UICamera* camera : scene.FindObjectsOfType<UICamera>()) {
    if (camera->Enabled()) return camera;
  }
  return nullptr;
}

void UICamera::Update() {
  // Other cameras do nothing here; otherwise each of them would deliver the same touch again.
  if (Main(GetScene()) != this) return;
  for (const engine::Touch& touch : GetScene().GetInput().Touches()) {
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        Press(touch.position);
        break;
      case engine::TouchPhase::Moved:
        Drag(touch.deltaPosition);
        break;
      case engine::TouchPhase::Ended:
      // A canceled touch also goes through Release, so handlers still get their OnPress(false),
      // but no click follows.
      case engine::TouchPhase::Canceled:
        Release(touch.position, touch.phase == engine::TouchPhase::Canceled);
        break;
      case engine::TouchPhase::Stationary:
        break;
    }
    m_LastTouch = touch.position;
  }
}

void UICamera::Press(engine::Vec2 screenPoint) {
  // Set before the handlers run, so CurrentRay called from OnPress already goes through this
  // touch.
  m_LastTouch = screenPoint;
  m_DragDistance = 0;
  const std::vector<Hit> hits = Raycast(screenPoint);
  // A press on empty space stores null, which makes the following drags and the release do
  // nothing.
  m_Pressed = hits.empty() ? nullptr : &hits.front().collider->gameObject();
  NotifyHandlers(m_Pressed.Get(), [](TouchHandler& h) { h.OnPress(true); });
}

void UICamera::Drag(engine::Vec2 screenDelta) {
  if (!m_Pressed) return;
  // Adds up the path travelled, not the distance from the start: 6 pixels out and 6 back count as
  // 12, which is over the default threshold of 10 and rules out a click.
  m_DragDistance += screenDelta.Length();
  NotifyHandlers(m_Pressed.Get(), [screenDelta](TouchHandler& h) { h.OnDrag(screenDelta); });
}

void UICamera::Release(engine::Vec2 screenPoint, bool canceled) {
  engine::GameObject* pressed = m_Pressed.Get();
  // Cleared before any handler is called, so PressedObject is already null inside OnPress(false)
  // and OnClick.
  m_Pressed = nullptr;
  if (!pressed) return;
  const engine::Ref<engine::GameObject> alive(pressed);
  NotifyHandlers(pressed, [](TouchHandler& h) { h.OnPress(false); });
  if (canceled || !alive || m_DragDistance > m_DragThreshold) return;
  // Looks again at what is in front, because the touch or the scene may have moved since the
  // press. A click needs the same object at both ends.
  const std::vector<Hit> hits = Raycast(screenPoint);
  if (hits.empty() || &hits.front().collider->gameObject() != pressed) return;
  NotifyHandlers(pressed, [](TouchHandler& h) { h.OnClick(); });
}

}  // namespace ui
