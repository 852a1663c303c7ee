#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "framework/core/EnumExtension.h"
#include "framework/core/SObject.h"

namespace ui {
class UIPanel;
}

namespace Quillmark {

// Base of every screen and popup: the unit the screen registry opens, notifies and
// closes. Screens take messages of any enumeration and convert them by member name into
// their own nested kNOTIFY (EnumExtension::Parse).
class SLayer : public SObject {
 public:
  void DisposeObject() override;
  // Both end with the registry's top-layer check.
  void Show() override;
  void Hide() override;
  virtual void OnEscapeEvent() {}
  virtual void Notify(const EnumMessage& /*message*/) {}
  virtual bool CheckResult(const EnumMessage& /*message*/) { return false; }
  virtual void ReceiveObject(const EnumMessage& /*message*/, const std::any& /*object*/) {}
  // Run once by the registry right after it made and registered the layer; overrides
  // call the base first.
  virtual void Initialization();
  virtual void SetDisposeCallback(std::function<void()> callback);

  // Copies the depth of the panel on the layer's own object; without one Depth stays.
  void UpdateDepth();

  int32_t Depth = 0;
  bool IsEscapeEvent = false;
  bool IsTopCheckable = false;

 protected:
  engine::Ref<ui::UIPanel> m_Panel;
  std::function<void()> m_ActionOfDispose;
};

}  // namespace Quillmark
