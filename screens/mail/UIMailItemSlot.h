#pragma once

#include "engine/templates/ComponentRegistry.h"
#include "screens/common/BaseItemSlot.h"

// One reward of the mail popup, with an obtained mark once the rewards are taken.
class UIMailItemSlot : public BaseItemSlot {
  QM_COMPONENT(UIMailItemSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;
  using BaseItemSlot::UpdateUI;
  // Also clears the obtained mark.
  void UpdateUI(int32_t itemCode, int32_t qty, bool isActiveSelect, Callback callback) override;

  bool IsObtained() const { return m_IsObtained; }
  void IsObtained(bool value);

 private:
  engine::Ref<engine::GameObject> m_RootOfObtained;
  bool m_IsObtained = false;
};
