#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"

namespace ui {
class UILabel;
}

// The prologue of the first start: its text scrolls up until it has left the screen; a
// skip button appears after a while and makes it scroll faster.
class UIPrologue : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIPrologue)

 public:
  static constexpr int32_t kTEXT_PROLOGUE = 1810;

  void VisitFields(engine::FieldVisitor& visitor) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override { SLayer::DisposeObject(); }
  void OnTouchSkip() { m_IsSkip = true; }

  bool IsSkip() const { return m_IsSkip; }
  float LimitY() const { return m_LimitY; }

  // Units per frame, not scaled by time.
  float kPROLOGUE_SPEED = 1.5f;
  float kPROLOGUE_SKIP_TIME = 2;
  float kPROLOGUE_SKIP_SPEED = 3;

 protected:
  void Update() override;

 private:
  engine::Ref<ui::UILabel> m_LabelOfPrologue;
  engine::Ref<engine::GameObject> m_RootOfSkip;
  float m_LimitY = 0;
  float m_Time = 0;
  bool m_IsSkip = false;
};
