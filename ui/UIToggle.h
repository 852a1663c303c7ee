#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/TouchHandler.h"
#include "ui/UIWidget.h"

namespace ui {

// An on/off switch flipped by a tap; its checkmark widget is opaque when on and
// clear when off. Toggles sharing a group number other than 0 act as radio buttons:
// turning one on turns the others off, and tapping the one that is on keeps it on.
class UIToggle : public engine::Component, public TouchHandler {
 public:
  std::string TypeName() const override { return "UIToggle"; }
  void VisitFields(engine::FieldVisitor& v) override;

  bool Value() const { return m_Value; }
  void SetValue(bool on);
  int Group() const { return m_Group; }
  void SetGroup(int group) { m_Group = group; }
  void SetCheckmark(UIWidget* widget);
  engine::Event<bool>& OnChange() { return m_OnChange; }

  void OnClick() override;

 protected:
  void Start() override { ShowValue(); }

 private:
  void ShowValue();

  bool m_Value = false;
  int m_Group = 0;
  engine::Ref<UIWidget> m_Checkmark;
  engine::Event<bool> m_OnChange;
};

}  // namespace ui
