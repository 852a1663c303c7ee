/*
 * Holds a switch's state, shows it through the checkmark's alpha and keeps groups exclusive. Taps
 * go through SetValue.
 */
#include "ui/UIToggle.h"

#include "engine/core/Scene.h"
#include "engine/templates/Fields.h"

namespace ui {

void UIToggle::VisitFields(engine::FieldVisitor& v) {
  v.Field("value", m_Value);
  v.Field("group", m_Group);
  v.Field("checkmark", m_Checkmark);
}

void UIToggle::SetCheckmark(UIWidget* widget) {
  m_Checkmark = widget;
  ShowValue();
}

void UIToggle::SetValue(bool on) {
  if (on == m_Value) return;
  // Stored before the others are turned off, so their change handlers already see this toggle on.
  // Their SetValue(false) calls skip the group search, so the recursion stops there.
  m_Value = on;
  if (on && m_Group != 0) {
    for (UIToggle* other : GetScene().FindObjectsOfType<UIToggle>(true)) {
      if (other != this && other->m_Group == m_Group) other->SetValue(false);
    }
  }
  ShowValue();
  m_OnChange.Raise(m_Value);
}

void UIToggle::OnClick() {
  if (m_Group != 0 && m_Value) return;
  SetValue(!m_Value);
}

void UIToggle::ShowValue() {
  if (UIWidget* check = m_Checkmark.Get()) check->SetAlpha(m_Value ? 1.0f : 0.0f);
}

}  // namespace ui
