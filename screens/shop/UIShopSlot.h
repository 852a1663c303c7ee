#pragma once

#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "screens/common/BaseItemSlot.h"

// One row of goods in the item shop, with its price and a sold-out mark for goods that
// can be bought once and are owned.
class UIShopSlot : public BaseItemSlot, public engine::MethodTarget {
  QM_COMPONENT(UIShopSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override;
  using BaseItemSlot::UpdateUI;
  void UpdateUI(const ShopData& shopData, bool isActiveSelect, Callback callback) override;
  // A tap clears every selection of the shop, then selects this row.
  void OnTouchSlot() override;

  // The row shown; the shop buys exactly this row.
  const ShopData& Row() const { return *m_ShopData; }
  bool IsSoldOut() const { return m_IsSoldOut; }
  void IsSoldOut(bool value);

 private:
  engine::Ref<engine::GameObject> m_RootOfSoldOut;
  bool m_IsSoldOut = false;
};
