#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Geometry.h"
#include "ui/Pivot.h"
#include "ui/TouchHandler.h"

namespace ui {

class UIPanel;

// Scrolls the children of a clipping panel on the same object. Moving the content
// moves this object and shifts the panel's clip offset the other way, so the view
// stays put on screen while the children pass under it. The content pivot says
// where content smaller than the view rests (top or bottom for vertical lists).
class UIScrollView : public engine::Component, public TouchHandler {
 public:
  enum class Movement { Horizontal, Vertical };

  std::string TypeName() const override { return "UIScrollView"; }
  void VisitFields(engine::FieldVisitor& v) override;

  Movement GetMovement() const { return m_Movement; }
  void SetMovement(Movement movement) { m_Movement = movement; }
  Pivot ContentPivot() const { return m_ContentPivot; }
  void SetContentPivot(Pivot pivot) { m_ContentPivot = pivot; }
  UIPanel* Panel() const;

  // Bounds of the active child widgets in this object's local space.
  engine::Rect Bounds() const;
  // The view (the panel's clip region with its offset) in local space.
  engine::Rect View() const;

  // Moves the content by a local-space delta (along the movement axis only).
  void MoveRelative(engine::Vec2 delta);
  // Scroll position along the movement axis: 0 shows the start of the content (top or
  // left), 1 its end. Content that fits the view rests at the content pivot.
  void SetDragAmount(float amount);
  float DragAmount() const;
  // Back to the content pivot's end: the top (or left) for top pivots, else the end.
  void ResetPosition();
  // Keeps the content covering the view after a drag.
  void RestrictWithinBounds();

  // Drags move the content with the finger.
  void OnDrag(engine::Vec2 delta) override;
  void Drag(engine::Vec2 screenDelta);
  engine::Event<>& OnDragFinished() { return m_OnDragFinished; }
  void OnPress(bool pressed) override;

 private:
  bool ContentFits() const;
  // The local delta that puts the content at a drag amount.
  float DeltaFor(float amount) const;

  Movement m_Movement = Movement::Vertical;
  Pivot m_ContentPivot = Pivot::Top;
  engine::Event<> m_OnDragFinished;
};

// Put on an item's collider inside a scroll view, so dragging the item scrolls the
// view (the nearest scroll view above it, unless one is named).
class UIDragScrollView : public engine::Component, public TouchHandler {
 public:
  std::string TypeName() const override { return "UIDragScrollView"; }
  void VisitFields(engine::FieldVisitor& v) override;

  void OnDrag(engine::Vec2 delta) override;
  void OnPress(bool pressed) override;

 private:
  UIScrollView* Target() const;
  engine::Ref<UIScrollView> m_ScrollView;
};

}  // namespace ui
