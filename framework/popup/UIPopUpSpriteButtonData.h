#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/ComponentRegistry.h"

namespace Quillmark {

// One look of the popup button, set in the button's template (style 0: cancel, 1: confirm).
class UIPopUpSpriteButtonData : public engine::Component {
  QM_COMPONENT(UIPopUpSpriteButtonData)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;

  bool m_IsSpriteMode = true;
  std::string m_ButtonSpriteName;
  int32_t m_SpriteIndex = 0;
  std::string m_Explain;
  float m_PosX = 0;
  engine::Color m_FontColor = engine::Color::White();
  engine::Color m_FontEffectColor = engine::Color::Black();
};

}  // namespace Quillmark
