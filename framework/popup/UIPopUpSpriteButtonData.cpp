/*
 * Passes the style's values to the field visitor, base component first; UIPopUpButton::ApplyStyle
 * later reads the label x, both label colours and the sprite name from them.
 */
#include "framework/popup/UIPopUpSpriteButtonData.h"

#include "engine/templates/Fields.h"

namespace Quillmark {

void UIPopUpSpriteButtonData::VisitFields(engine::FieldVisitor& visitor) {
  engine::Component::VisitFields(visitor);
  visitor.Field("m_IsSpriteMode", m_IsSpriteMode);
  visitor.Field("m_ButtonSpriteName", m_ButtonSpriteName);
  visitor.Field("m_SpriteIndex", m_SpriteIndex);
  visitor.Field("m_Explain", m_Explain);
  visitor.Field("m_PosX", m_PosX);
  visitor.Field("m_FontColor", m_FontColor);
  visitor.Field("m_FontEffectColor", m_FontEffectColor);
}

}  // namespace Quillmark
