#pragma once

#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "screens/common/BaseItemSlot.h"

// The item slot of the bag and of the result lists, with an equipped mark. The bag's slots
// select; the others ignore taps.
class UIItemSlot : public BaseItemSlot, public engine::MethodTarget {
  QM_COMPONENT(UIItemSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override;
  using BaseItemSlot::UpdateUI;
  // Also names the slot from text 1538 with the item's type and date, the bag's order.
  void UpdateUI(int32_t itemCode, int32_t qty, bool isActiveSelect, Callback callback) override;
  // A tap clears every bag selection, then selects this slot.
  void OnTouchSlot() override;

  bool IsEquip() const { return m_IsEquip; }
  void IsEquip(bool value);

 private:
  engine::Ref<engine::GameObject> m_RootOfEquip;
  bool m_IsEquip = false;
};
