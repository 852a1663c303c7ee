/*
 * Draws one star from the pool as filled or empty. Both image names are bound in VisitFields and
 * have no default in the class, so they must be loaded before UpdateUI picks one.
 */
#include "screens/schedule/UIScheduleGradeSlot.h"

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"

void UIScheduleGradeSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_SpriteOfStar", m_SpriteOfStar);
  v.Field("kFILL_STAR_IMAGE_NAME", kFILL_STAR_IMAGE_NAME);
  v.Field("kEMPTY_STAR_IMAGE_NAME", kEMPTY_STAR_IMAGE_NAME);
}

void UIScheduleGradeSlot::UpdateUI(int index, bool isFill) {
  if (m_SpriteOfStar)
    m_SpriteOfStar->SetSpriteName(isFill ? kFILL_STAR_IMAGE_NAME : kEMPTY_STAR_IMAGE_NAME);
  CacheGameObject().SetName(std::to_string(index));
  Show();
}

void UIScheduleGradeSlot::DisposeObject() {
  Quillmark::PoolManager::Instance()->Push<UIScheduleGradeSlot>({this});
}
