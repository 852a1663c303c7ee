#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, scale and rotation (Euler degrees; z turns the 2D picture, x and y fold it) relative
// to the parent. Every object has exactly one, created with it.
class Transform final : public Component {
 public:
  std::string TypeName() const override { return "Transform"; }

  Vec3 localPosition;
  Vec3 localScale = Vec3::One();
  Vec3 localEulerAngles;

  Transform* Parent() const;
  void SetParent(Transform* parent, bool keepWorldPosition = false);
  size_t ChildCount() const;
  Transform* GetChild(size_t index) const;
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  Vec3 Position() const;  // world
  void SetPosition(Vec3 world);
  Vec3 LossyScale() const;
  float WorldRotationZ() const;

  // 2D points between this object's local space and world space. A zero scale axis
  // collapses that axis instead of producing NaN.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

 private:
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx; y' = b x + d y + ty
    Affine operator*(const Affine& o) const;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  };
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
};

}  // namespace engine
