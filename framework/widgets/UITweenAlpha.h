#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/util/Enum.h"
#include "framework/core/SObject.h"
#include "ui/UIWidget.h"

namespace Quillmark {

// Fades a widget's alpha once, in a loop, or back and forth, after a start delay.
class UITweenAlpha : public SObject {
  QM_COMPONENT(UITweenAlpha)

 public:
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (Once, 0), (Loop, 1), (PingPong, 2))

  void VisitFields(engine::FieldVisitor& visitor) override;

  float From() const { return m_From; }
  void SetFrom(float from) { m_From = from; }
  float To() const { return m_To; }
  void SetTo(float to) { m_To = to; }
  float During() const { return m_During; }
  void SetDuring(float during) { m_During = during; }
  float StartDelay() const { return m_StartDelay; }
  void SetStartDelay(float delay) { m_StartDelay = delay; }

  // Restarts from the beginning, behind the start delay.
  void ResetToPlay();
  void DisposeObject() override { m_Widget.Reset(); }

 protected:
  void Update() override;

 private:
  // Advances the clock; false while the start delay lasts (the clock restarts after it).
  bool AdvancePastDelay(float deltaTime);
  float CurrentAlpha(float ratio) const;

  float m_To = 1;
  float m_From = 0;
  kTYPE m_Type = kTYPE::Once;
  float m_During = 1;
  float m_StartDelay = 0;
  engine::Ref<ui::UIWidget> m_Widget;

  float m_PlayTime = 0;
  bool m_IsReverse = false;
  bool m_IsEndStartDelay = false;  // set: waiting for the start delay
};

}  // namespace Quillmark
