#include "ui/UITable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "ui/UIWidget.h"

namespace ui {
namespace {

// Whether `object` shows when `root` does: it and every object up to `root` active.
bool IsShownWithin(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::Transform* t = &object.transform(); t; t = t->Parent()) {
    if (!t->gameObject().ActiveSelf()) return false;
    if (t == &root.transform()) return true;
  }
  return false;
}

// The child's widgets' bounds relative to the child's own origin. A table laid out while
// its screen is still hidden measures the widgets as they will show.
engine::Rect ChildBounds(const engine::GameObject& child) {
  bool any = false;
  engine::Rect r;
  for (const UIWidget* w : child.GetComponentsInChildren<UIWidget>(true)) {
    if (!IsShownWithin(w->gameObject(), child)) continue;
    for (engine::Vec2 corner : w->WorldCorners()) {
      const engine::Vec2 p = child.transform().InverseTransformPoint(corner);
      r = any ? engine::Rect{std::min(r.xMin, p.x), std::min(r.yMin, p.y), std::max(r.xMax, p.x),
                             std::max(r.yMax, p.y)}
              : engine::Rect{p.x, p.y, p.x, p.y};
      any = true;
    }
  }
  return r;
}

}  // namespace

void UITable::VisitFields(engine::FieldVisitor& v) {
  v.Field("columns", m_Columns);
  v.Field("padding", m_Padding);
  v.Field("sorting", m_Sorting);
  v.Field("hideInactive", m_HideInactive);
  v.Field("repositionNow", m_RepositionNow);
}

void UITable::Reposition() {
  m_RepositionNow = false;
  float x = 0, y = 0, rowHeight = 0;
  int column = 0;
  for (engine::GameObject* child : ArrangedChildren(gameObject(), m_Sorting, m_HideInactive)) {
    if (m_Columns > 0 && column == m_Columns) {
      x = 0, column = 0;
      y -= rowHeight;
      rowHeight = 0;
    }
    const engine::Rect b = ChildBounds(*child);
    engine::Vec3& position = child->transform().localPosition;
    // The child's top-left corner (with padding) goes to the cursor.
    position = {x + m_Padding.x - b.xMin, y - m_Padding.y - b.yMax, position.z};
    x += b.Width() + 2 * m_Padding.x;
    rowHeight = std::max(rowHeight, b.Height() + 2 * m_Padding.y);
    ++column;
  }
}

void UITable::Update() {
  if (m_RepositionNow) Reposition();
}

}  // namespace ui
