/*
 * Declares a pooled row that is bound to a stat once and can then be given new quantities
 * repeatedly.
 */
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SObject.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

// One life-stat row of the item detail panel: "+20" or "-5"; a quantity of 0 hides it.
class UIItemStatSlot : public Quillmark::SObject {
  QM_COMPONENT(UIItemStatSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;

  void UpdateUI(int32_t index);
  int32_t Index() const { return m_Index; }
  int32_t Qty() const { return m_Qty; }
  // Overwrites the visibility as well as the number, so a Hide meant to last must come after it.
  void Qty(int32_t value);

 private:
  engine::Ref<ui::UISprite> m_SpriteOfStat;
  engine::Ref<ui::UILabel> m_LabelOfTitle;
  engine::Ref<ui::UILabel> m_LabelOfSymbol;
  engine::Ref<ui::UILabel> m_LabelOfQty;
  // The key by which the panel finds the row for a stat; UpdateUI sets it.
  int32_t m_Index = 0;
  int32_t m_Qty = 0;
};
