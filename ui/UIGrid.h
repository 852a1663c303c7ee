#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ui {

// How arranging components order the children they place.
enum class ChildSorting { None, Alphabetic };

// The children of an object, in sibling order or sorted by name (byte-wise, so names
// of equal length sort as numbers do), skipping inactive ones when asked.
std::vector<engine::GameObject*> ArrangedChildren(const engine::GameObject& parent,
                                                  ChildSorting sorting, bool hideInactive);

// Places its children on fixed cells, row by row (horizontal) or column by column,
// starting at its own origin and growing right and down.
class UIGrid : public engine::Component {
 public:
  enum class Arrangement { Horizontal, Vertical };

  std::string TypeName() const override { return "UIGrid"; }
  void VisitFields(engine::FieldVisitor& v) override;

  Arrangement GetArrangement() const { return m_Arrangement; }
  void SetArrangement(Arrangement arrangement) { m_Arrangement = arrangement; }
  engine::Vec2 CellSize() const { return {m_CellWidth, m_CellHeight}; }
  void SetCellSize(engine::Vec2 size) {
    m_CellWidth = size.x;
    m_CellHeight = size.y;
  }
  // Cells per row (horizontal) or column (vertical); 0: one line.
  int MaxPerLine() const { return m_MaxPerLine; }
  void SetMaxPerLine(int count) { m_MaxPerLine = count < 0 ? 0 : count; }
  ChildSorting Sorting() const { return m_Sorting; }
  void SetSorting(ChildSorting sorting) { m_Sorting = sorting; }
  void SetHideInactive(bool hide) { m_HideInactive = hide; }

  // Arranges now; setting repositionNow arranges at the next frame instead.
  void Reposition();
  void RequestReposition() { m_RepositionNow = true; }
  std::vector<engine::GameObject*> GetChildList() const;

 protected:
  void Start() override { Reposition(); }
  void Update() override;

 private:
  Arrangement m_Arrangement = Arrangement::Horizontal;
  float m_CellWidth = 200;
  float m_CellHeight = 200;
  int m_MaxPerLine = 0;
  ChildSorting m_Sorting = ChildSorting::None;
  bool m_HideInactive = true;
  bool m_RepositionNow = false;
};

}  // namespace ui
