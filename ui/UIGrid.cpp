/*
 * Gathers an object's children and lays them out on fixed cells, rewriting their local positions
 * and sibling order. The list is gathered anew on each Reposition, so added, removed or hidden
 * children are taken into account then, not before.
 */
#include "ui/UIGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"

namespace ui {

std::vector<engine::GameObject*> ArrangedChildren(const engine::GameObject& parent,
                                                  ChildSorting sorting, bool hideInactive) {
  std::vector<engine::GameObject*> children;
  for (const auto& child : parent.Children()) {
    // A child waiting to be destroyed is still in the list but must not take up a cell.
    if (child->IsDestroyPending() || (hideInactive && !child->ActiveSelf())) continue;
    children.push_back(child.get());
  }
  if (sorting == ChildSorting::Alphabetic) {
    // The stable sort keeps sibling order among equal names. Comparison is by text, so "item10"
    // comes before "item2".
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::GameObject* a, const engine::GameObject* b) {
                       return a->Name() < b->Name();
                     });
  }
  return children;
}

void UIGrid::VisitFields(engine::FieldVisitor& v) {
  v.Field("arrangement", m_Arrangement);
  v.Field("cellWidth", m_CellWidth);
  v.Field("cellHeight", m_CellHeight);
  v.Field("maxPerLine", m_MaxPerLine);
  v.Field("sorting", m_Sorting);
  v.Field("hideInactive", m_HideInactive);
  v.Field("repositionNow", m_RepositionNow);
}

std::vector<engine::GameObject*> UIGrid::GetChildList() const {
  return ArrangedChildren(gameObject(), m_Sorting, m_HideInactive);
}

void UIGrid::Reposition() {
  // An immediate call also settles a pending request, so the next Update does not arrange again.
  m_RepositionNow = false;
  // This is a separate list, so changing sibling indices in the loop does not disturb the
  // iteration.
  const std::vector<engine::GameObject*> children = GetChildList();
  for (size_t i = 0; i < children.size(); ++i) {
    const int index = static_cast<int>(i);
    // With 3 per line and 200 by 200 cells, index 5 has along 2 and across 1: (400, -200) when
    // horizontal, (200, -400) when vertical. A limit of 0 avoids the division and keeps one line.
    const int along = m_MaxPerLine > 0 ? index % m_MaxPerLine : index;
    const int across = m_MaxPerLine > 0 ? index / m_MaxPerLine : 0;
    const bool horizontal = m_Arrangement == Arrangement::Horizontal;
    const float x = (horizontal ? along : across) * m_CellWidth;
    const float y = -(horizontal ? across : along) * m_CellHeight;
    engine::Vec3& position = children[i]->transform().localPosition;
    // z is kept, as the grid only decides x and y.
    position = {x, y, position.z};
    // Sibling order follows the arrangement, so drawing and lookups agree with it.
    children[i]->SetSiblingIndex(index);
  }
}

void UIGrid::Update() {
  if (m_RepositionNow) Reposition();
}

}  // namespace ui
