#pragma once

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SLayer.h"
#include "ui/UISprite.h"

// The dim band behind the option bar, shown and hidden with it; it reaches past the
// canvas into the screen fit's edge.
class UIStoryShadow : public Quillmark::SLayer {
  QM_COMPONENT(UIStoryShadow)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  void Initialization() override;

 private:
  engine::Ref<ui::UISprite> m_SpriteOfShadow;
};
