#pragma once

#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"

// Told when a search choice finds nothing; closing it goes on to the end story.
class UIScheduleSearchFailPopup : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIScheduleSearchFailPopup)

 public:
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override { SLayer::DisposeObject(); }
  void OnEscapeEvent() override;
};
