#pragma once

#include "engine/core/Component.h"
#include "ui/UIGrid.h"

namespace ui {

// Places children of any size one after another: left to right in rows of `columns`
// (0: one row), rows downwards, each child taking the size of its widgets' bounds
// plus the padding.
class UITable : public engine::Component {
 public:
  std::string TypeName() const override { return "UITable"; }
  void VisitFields(engine::FieldVisitor& v) override;

  int Columns() const { return m_Columns; }
  void SetColumns(int columns) { m_Columns = columns < 0 ? 0 : columns; }
  engine::Vec2 Padding() const { return m_Padding; }
  void SetPadding(engine::Vec2 padding) { m_Padding = padding; }
  void SetSorting(ChildSorting sorting) { m_Sorting = sorting; }

  void Reposition();
  void RequestReposition() { m_RepositionNow = true; }

 protected:
  void Start() override { Reposition(); }
  void Update() override;

 private:
  int m_Columns = 0;
  engine::Vec2 m_Padding;
  ChildSorting m_Sorting = ChildSorting::None;
  bool m_HideInactive = true;
  bool m_RepositionNow = false;
};

}  // namespace ui
