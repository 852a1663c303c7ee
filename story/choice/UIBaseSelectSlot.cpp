/*
 * Hands the button's text and pay widgets to the field visitor by name, after the base class's
 * fields.
 */
#include "story/choice/UIBaseSelectSlot.h"

#include "engine/templates/Fields.h"

namespace Quillmark {

void UIBaseSelectSlot::VisitFields(engine::FieldVisitor& v) {
  SObject::VisitFields(v);
  v.Field("m_LabelOfText", m_LabelOfText);
  v.Field("m_RootOfPay", m_RootOfPay);
  v.Field("m_SpriteOfPayIcon", m_SpriteOfPayIcon);
  v.Field("m_LabelOfPay", m_LabelOfPay);
}

}  // namespace Quillmark
