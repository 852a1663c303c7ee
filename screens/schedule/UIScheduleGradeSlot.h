#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SObject.h"
#include "ui/UISprite.h"

// One grade star of a schedule, filled or empty.
class UIScheduleGradeSlot : public Quillmark::SObject {
  QM_COMPONENT(UIScheduleGradeSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;
  // Names the star by its position so a grid keeps the order.
  void UpdateUI(int index, bool isFill);

  std::string kFILL_STAR_IMAGE_NAME;
  std::string kEMPTY_STAR_IMAGE_NAME;

 private:
  engine::Ref<ui::UISprite> m_SpriteOfStar;
};
