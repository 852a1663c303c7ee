/*
 * Declares a popup that borrows a single item slot for as long as it is open and shows one
 * RewardData in it.
 */
#pragma once

#include <string>

#include "data/tables/RewardData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"

class UIItemSlot;

// The reward of a search story, shown after it.
class UIScheduleSearchRewardPopup : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIScheduleSearchRewardPopup)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override { SLayer::DisposeObject(); }
  void OnEscapeEvent() override;

  void UpdateUI(const RewardData& reward);

 private:
  engine::Ref<engine::Transform> m_TransOfItem;
  // Borrowed from the pool by UpdateUI and given back in OnEscapeEvent; null before the first and
  // after the second.
  UIItemSlot* m_ItemSlot = nullptr;
};
