#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ui {

// The touch area of an object: a box in the object's local space. It takes touches
// whatever its widget shows (a clear or empty widget still blocks what is behind).
class BoxCollider : public engine::Component {
 public:
  std::string TypeName() const override { return "BoxCollider"; }
  void VisitFields(engine::FieldVisitor& v) override;

  engine::Vec3 Center() const { return m_Center; }
  void SetCenter(engine::Vec3 center) { m_Center = center; }
  engine::Vec3 Size() const { return m_Size; }
  void SetSize(engine::Vec3 size) { m_Size = size; }

  bool ContainsWorldPoint(engine::Vec2 world) const;

 private:
  engine::Vec3 m_Center;
  engine::Vec3 m_Size{100, 100, 0};
};

}  // namespace ui
