/*
 * Shows the stats in two grids through one fill routine, AddStatUI, and holds the bars of both in
 * one list for release.
 */
#pragma once

#include <string>
#include <vector>

#include "data/tables/StateTableData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"

class UIStateSlot;

// The stat screen: every life stat and every stat of the survivor as a bar.
class UIState : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIState)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override;
  void OnEscapeEvent() override;

  void UpdateUI();

 private:
  // Adds the bars of one stat type to the given grid; a null grid is ignored.
  void AddStatUI(StateTableData::kTYPE type, ui::UIGrid* grid);

  engine::Ref<ui::UIGrid> m_GridOfLifeStat;
  engine::Ref<ui::UIGrid> m_GridOfStat;
  // Bars of both grids in the order they were added, life stats first.
  std::vector<UIStateSlot*> m_ListStateSlot;
};
