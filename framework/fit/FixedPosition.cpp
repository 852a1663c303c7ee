/*
 * Shifts a widget by the game manager's edge offset times a share picked from its type and the
 * design orientation. Awake schedules the shift only with auto start on; otherwise a caller starts
 * it. The shift adds to the current position, so a second run would move the widget again, and the
 * component is destroyed after the first.
 */
#include "framework/fit/FixedPosition.h"

#include "engine/core/Scene.h"
#include "framework/screens/GameManager.h"

namespace Quillmark {
namespace {

// The share of the edge offset a type moves by, per design orientation.
float OffsetShare(FixedPosition::kTYPE type, ScreenOrientation orientation) {
  using kTYPE = FixedPosition::kTYPE;
  // Landscape moves only Left and Right; portrait leaves those two in place.
  if (orientation == ScreenOrientation::Landscape) {
    return type == kTYPE::Left ? -1.0f : type == kTYPE::Right ? 1.0f : 0.0f;
  }
  switch (type) {
    case kTYPE::Top:
      return 1.0f;
    case kTYPE::Bottom:
      return -1.0f;
    // An offset of 140 moves y by 70 here.
    case kTYPE::HalfTop:
      return 0.5f;
    case kTYPE::HalfBottom:
      return -0.5f;
    default:
      return 0.0f;
  }
}

}  // namespace

void FixedPosition::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_StartDelay", m_StartDelay);
  v.Field("m_IsAutoStart", m_IsAutoStart);
  v.Field("m_Type", m_Type);
}

void FixedPosition::Awake() {
  if (!m_IsAutoStart) return;
  RunAfter(m_StartDelay, [this] { UpdateFixedPosition(); });
}

void FixedPosition::UpdateFixedPosition() {
  const GameManager* game = GameManager::Instance();
  const engine::Vec2 offset = game->FixPixel() * OffsetShare(m_Type, game->GetScreenOrientation());
  CacheTransform().localPosition =
      CacheTransform().localPosition + engine::Vec3{offset.x, offset.y, 0};
  GetScene().Destroy(this);
}

void FixedPosition::UpdatePosition(kTYPE type) {
  m_Type = type;
  UpdateFixedPosition();
}

}  // namespace Quillmark
