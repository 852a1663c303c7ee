/*
 * Tests points in the object's local space, so its rotation and scale are already accounted for.
 */
#include "ui/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"

namespace ui {

void BoxCollider::VisitFields(engine::FieldVisitor& v) {
  v.Field("center", m_Center);
  v.Field("size", m_Size);
}

bool BoxCollider::ContainsWorldPoint(engine::Vec2 world) const {
  const engine::Vec2 local = transform().InverseTransformPoint(world);
  // Edges count as inside: the default box spans -50 to 50 on x.
  return std::fabs(local.x - m_Center.x) <= m_Size.x / 2 &&
         std::fabs(local.y - m_Center.y) <= m_Size.y / 2;
}

}  // namespace ui
