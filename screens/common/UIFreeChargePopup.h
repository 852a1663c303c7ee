/*
 * Declares a popup layer that borrows pooled rows and keeps pointers to them for as long as it is
 * open.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"
#include "ui/UIScrollView.h"

// A forward declaration is enough here because the header only stores pointers to the rows.
class UIFreeChargeSlot;

// Lists one row per offer-wall provider; a row opens its provider's wall.
class UIFreeChargePopup : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIFreeChargePopup)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override;
  void OnEscapeEvent() override;

  void UpdateUI();
  const std::vector<UIFreeChargeSlot*>& Slots() const { return m_ListOfFreeChargingSlot; }

 private:
  engine::Ref<ui::UIGrid> m_Grid;
  engine::Ref<ui::UIScrollView> m_ScrollView;
  // Not owned: the rows come from the pool and DisposeObject gives them back.
  std::vector<UIFreeChargeSlot*> m_ListOfFreeChargingSlot;
};
