/*
 * Turns drags and scroll amounts into moves of the content under a panel's clip region. Bounds and
 * View are both in this object's local space, DeltaFor compares their edges, and MoveRelative
 * applies the shift. Drag moves first and then pulls the content back within its limits.
 * UIDragScrollView passes touches on an item to its scroll view.
 */
#include "ui/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "ui/UIPanel.h"
#include "ui/UIWidget.h"

namespace ui {
namespace {

// An offset of exactly 0.5 counts as the start on both axes, so centred pivots behave like top or
// left ones.
bool StartsAtPivotEnd(Pivot pivot, UIScrollView::Movement movement) {
  const engine::Vec2 offset = PivotOffset(pivot);
  return movement == UIScrollView::Movement::Vertical ? offset.y >= 0.5f : offset.x <= 0.5f;
}

}  // namespace

void UIScrollView::VisitFields(engine::FieldVisitor& v) {
  v.Field("movement", m_Movement);
  v.Field("contentPivot", m_ContentPivot);
}

UIPanel* UIScrollView::Panel() const {
  return gameObject().GetComponent<UIPanel>();
}

engine::Rect UIScrollView::Bounds() const {
  // Starts inside out, so the first corner replaces all four limits. Without widgets these
  // extremes must not escape, hence the empty rectangle at the end.
  engine::Rect bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  bool any = false;
  for (const auto& child : gameObject().Children()) {
    for (const UIWidget* widget : child->GetComponentsInChildren<UIWidget>()) {
      for (engine::Vec2 corner : widget->WorldCorners()) {
        const engine::Vec2 p = transform().InverseTransformPoint(corner);
        bounds = {std::min(bounds.xMin, p.x), std::min(bounds.yMin, p.y),
                  std::max(bounds.xMax, p.x), std::max(bounds.yMax, p.y)};
        any = true;
      }
    }
  }
  return any ? bounds : engine::Rect{};
}

engine::Rect UIScrollView::View() const {
  const UIPanel* panel = Panel();
  if (!panel) return {};
  const engine::Vec2 centre = panel->ClipCenter() + panel->ClipOffset();
  const engine::Vec2 half = panel->ClipSize() / 2;
  return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

void UIScrollView::MoveRelative(engine::Vec2 delta) {
  if (m_Movement == Movement::Vertical)
    delta.x = 0;
  else
    delta.y = 0;
  transform().localPosition = transform().localPosition + engine::Vec3{delta.x, delta.y, 0};
  if (UIPanel* panel = Panel()) panel->SetClipOffset(panel->ClipOffset() - delta);
}

float UIScrollView::DeltaFor(float amount) const {
  const engine::Rect b = Bounds(), view = View();
  if (m_Movement == Movement::Vertical) {
    // Amount 0 lines up the top edges and 1 the bottom edges. For a view from -100 to 100 and
    // content from -300 to 100 the deltas are 0 and 200, so 0.25 moves the content up by 50.
    return engine::Lerp(view.yMax - b.yMax, view.yMin - b.yMin, amount);
  }
  return engine::Lerp(view.xMin - b.xMin, view.xMax - b.xMax, amount);
}

bool UIScrollView::ContentFits() const {
  const engine::Rect b = Bounds(), view = View();
  return m_Movement == Movement::Vertical ? b.Height() <= view.Height() : b.Width() <= view.Width();
}

void UIScrollView::SetDragAmount(float amount) {
  // Content that fits has no scroll range, so the amount asked for gives way to the pivot's end.
  if (ContentFits()) amount = StartsAtPivotEnd(m_ContentPivot, m_Movement) ? 0.0f : 1.0f;
  const float d = DeltaFor(engine::Clamp01(amount));
  MoveRelative(m_Movement == Movement::Vertical ? engine::Vec2{0, d} : engine::Vec2{d, 0});
}

float UIScrollView::DragAmount() const {
  const float start = DeltaFor(0), end = DeltaFor(1);
  // DeltaFor is measured from the current position, so the current amount is where
  // the delta would be zero.
  if (std::fabs(end - start) < 1e-4f) return 0;
  // After that move of 50, the view spans -150 to 50 in local space, so start is -50 and end is
  // 150, which gives 50 / 200 = 0.25.
  return engine::Clamp01(-start / (end - start));
}

void UIScrollView::ResetPosition() {
  SetDragAmount(StartsAtPivotEnd(m_ContentPivot, m_Movement) ? 0.0f : 1.0f);
}

void UIScrollView::RestrictWithinBounds() {
  if (ContentFits()) return ResetPosition();
  const float amount = DragAmount();
  // DragAmount is clamped, so content dragged past an end reads as exactly 0 or 1, and setting
  // that amount brings it back to the edge. Amounts in between need no correction.
  if (amount <= 0 || amount >= 1) SetDragAmount(amount);
}

void UIScrollView::Drag(engine::Vec2 screenDelta) {
  const engine::Vec3 scale = transform().LossyScale();
  // Dividing by the world scale turns the screen movement into local units; an axis with zero
  // scale does not move.
  MoveRelative(
      {scale.x != 0 ? screenDelta.x / scale.x : 0, scale.y != 0 ? screenDelta.y / scale.y : 0});
  RestrictWithinBounds();
}

void UIScrollView::OnDrag(engine::Vec2 delta) {
  Drag(delta);
}

void UIScrollView::OnPress(bool pressed) {
  if (!pressed) m_OnDragFinished.Raise();
}

void UIDragScrollView::VisitFields(engine::FieldVisitor& v) {
  v.Field("scrollView", m_ScrollView);
}

UIScrollView* UIDragScrollView::Target() const {
  // A view named in the field wins over the search up the hierarchy.
  if (m_ScrollView) return m_ScrollView.Get();
  return gameObject().GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnDrag(engine::Vec2 delta) {
  if (UIScrollView* view = Target()) view->Drag(delta);
}

void UIDragScrollView::OnPress(bool pressed) {
  // A view on this same object is a touch handler itself, so the press is forwarded only to a view
  // on another object.
  if (UIScrollView* view = Target(); view && &view->gameObject() != &gameObject())
    view->OnPress(pressed);
}

}  // namespace ui
