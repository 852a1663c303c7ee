/*
 * Sets up the shadow layer once: out of back-key and top-layer handling, stretched, then hidden
 * until the option bar shows it.
 */
#include "story/option/UIStoryShadow.h"

#include <cmath>

#include "engine/templates/Fields.h"
#include "framework/screens/GameManager.h"

void UIStoryShadow::VisitFields(engine::FieldVisitor& v) {
  SLayer::VisitFields(v);
  v.Field("m_SpriteOfShadow", m_SpriteOfShadow);
}

void UIStoryShadow::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = false;
  IsTopCheckable = false;
  engine::Transform& trans = CacheTransform();
  trans.localScale = {trans.localScale.x, 1, 0};
  if (ui::UISprite* shadow = m_SpriteOfShadow.Get()) {
    const int fix = static_cast<int>(Quillmark::GameManager::Instance()->FixPixel().y);
    // Adds to the current height, fraction dropped: 200 with a fix of 33.7 becomes 233.
    shadow->SetHeight(shadow->Height() + fix);
  }
  Hide();
}
