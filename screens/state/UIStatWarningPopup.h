#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"

class UIBagStatBarSlot;

// Warns before a schedule that a life stat is low: the life-stat bars, a way on to the
// schedule and a way to the bag.
class UIStatWarningPopup : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIStatWarningPopup)

 public:
  static constexpr int32_t kTEXT_NO_NECESSITY = 1568;

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override;
  // The back key and the continue button: the escape callback, then close.
  void OnEscapeEvent() override;

  void SetEscapeCallback(std::function<void()> callback) { m_EscapeCallback = std::move(callback); }
  // Closes without going on, towards the bag (or the shop when the bag holds no necessity).
  void OnTouchBag();

 private:
  engine::Ref<ui::UIGrid> m_GridOfStat;
  std::function<void()> m_EscapeCallback;
  std::vector<UIBagStatBarSlot*> m_ListOfStatSlot;
};
