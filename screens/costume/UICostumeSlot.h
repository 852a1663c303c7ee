#pragma once

#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "screens/common/BaseItemSlot.h"

// One costume of the wardrobe: its icon and price, and a mark when it is worn or owned.
class UICostumeSlot : public BaseItemSlot, public engine::MethodTarget {
  QM_COMPONENT(UICostumeSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override;
  using BaseItemSlot::UpdateUI;
  // Also clears both marks.
  void UpdateUI(int32_t itemCode, int32_t qty, bool isActiveSelect, Callback callback) override;
  // A tap plays the wardrobe's particle, clears its selection, then selects this costume.
  void OnTouchSlot() override;

  bool IsEquip() const { return m_IsEquip; }
  // A worn costume hides its owned mark.
  void IsEquip(bool value);
  bool IsObtained() const { return m_IsObtained; }
  // The owned mark shows unless the costume is worn; the price shows until it is owned.
  void IsObtained(bool value);

 private:
  engine::Ref<engine::GameObject> m_RootOfEquip;
  engine::Ref<engine::GameObject> m_RootOfObtained;
  engine::Ref<engine::GameObject> m_RootOfPrice;
  bool m_IsEquip = false;
  bool m_IsObtained = false;
};
