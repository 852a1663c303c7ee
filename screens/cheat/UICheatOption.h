#pragma once

#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"

// An invisible layer over a test-play story: it shows nothing but takes the back key, which
// ends the episode with the player giving up.
class UICheatOption : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UICheatOption)

 public:
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void OnEscapeEvent() override;
};
