#pragma once

#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"

// The one-time notice of the permissions the game uses, shown before the first
// automatic sign-in; only its confirm button marks it seen.
class UIPermission : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIPermission)

 public:
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override { SLayer::DisposeObject(); }
  void OnTouchConfirm();
};
