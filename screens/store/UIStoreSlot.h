#pragma once

#include <optional>
#include <string>

#include "data/tables/ShopData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SObject.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

// One exchange offer of the currency store; a tap buys it.
class UIStoreSlot : public Quillmark::SObject, public engine::MethodTarget {
  QM_COMPONENT(UIStoreSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override;

  // Named SORT_ORDER + 100, so a grid sorting by name shows the offers in their order.
  void UpdateUI(const ShopData& row);
  void OnTouchSlot();

  int32_t Index() const { return m_ShopData ? m_ShopData->INDEX : 0; }

 private:
  engine::Ref<ui::UILabel> m_LabelOfTitle;
  engine::Ref<ui::UILabel> m_LabelOfPrice;
  engine::Ref<engine::Transform> m_TransOfItemSlot;
  engine::Ref<ui::UISprite> m_SpriteOfItem;
  engine::Ref<ui::UISprite> m_SpriteOfPriceIcon;
  engine::Ref<engine::GameObject> m_RootOfSoldOut;
  std::optional<ShopData> m_ShopData;
};
