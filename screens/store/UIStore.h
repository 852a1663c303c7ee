#pragma once

#include <string>
#include <vector>

#include "data/tables/ShopData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"
#include "ui/UILabel.h"
#include "ui/UIScrollView.h"

class UIStoreSlot;

// The currency store: the exchange offers of one currency at a time (Dia or Coin). Its
// tabs are the top bar's currency buttons; while it is open the top bar shows only those.
class UIStore : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIStore)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  // However the store closes (back key, run reset, clear), its offers go back to their pool
  // and the top bar gets its buttons back, once.
  void DisposeObject() override;
  void OnEscapeEvent() override;

  // Shows the offers of a tab from the top; nothing when it is shown already.
  void UpdateUI(kSHOP_TYPE type);
  kSHOP_TYPE ShopType() const { return m_ShopType; }

 private:
  void DisposeSlots();

  engine::Ref<ui::UIScrollView> m_ScrollView;
  engine::Ref<ui::UIGrid> m_Grid;
  engine::Ref<ui::UILabel> m_LabelOfTitle;
  std::vector<UIStoreSlot*> m_ListOfStoreSlot;
  kSHOP_TYPE m_ShopType = kSHOP_TYPE::None;
  bool m_IsTopBarHidden = false;
};
