#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"
#include "ui/UIScrollView.h"

class UICheatSlot;

// The developer story selector: one row per story-sequence row, in table order; a row plays
// its story directly, outside the schedule progression.
class UICheat : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UICheat)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  // The rows go back to their pool on every close, the back key's or a row's.
  void DisposeObject() override;
  void OnEscapeEvent() override;

  const std::vector<UICheatSlot*>& Slots() const { return m_ListOfCheatSlot; }

 private:
  engine::Ref<ui::UIScrollView> m_ScrollView;
  engine::Ref<ui::UIGrid> m_Grid;
  std::vector<UICheatSlot*> m_ListOfCheatSlot;
  // A row's play raises the option layer's notice while the selector is still open.
  engine::Connection m_CheatOptionConnection;
};
