/*
 * Declares a one-label layer whose text is chosen by its opener through UpdateUI.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UILabel.h"

// The screen after the normal ending; the lobby lies under it.
class UIScheduleEnding : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIScheduleEnding)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override { SLayer::DisposeObject(); }
  // The single way out that this class offers, shared by the escape event and by calls that
  // InvokeMethod receives by name.
  void OnEscapeEvent() override;

  void UpdateUI(int32_t bundleTextIndex);

 private:
  engine::Ref<ui::UILabel> m_LabelOfDesc;
};
