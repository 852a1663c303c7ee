/*
 * Works out where an object sits in the world from its local position, scale and Euler angles.
 * Nothing is cached: each world query walks the parent chain again, so a changed local field shows
 * in the next call. World positions take x and y from 2D affine matrices, while z is a plain sum
 * along the chain. Calls about parents, children and siblings are forwarded to the GameObject.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

// The product applies o first and then this matrix, so a parent stands on the left of its child.
Transform::Affine Transform::Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// Turns about x and y are seen edge-on in 2D: they shorten (and past a quarter turn
// mirror) the other axis, as a card turning in front of the camera.
Transform::Affine Transform::LocalMatrix() const {
  constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
  const float radians = localEulerAngles.z * kRadians;
  const float cs = std::cos(radians), sn = std::sin(radians);
  // A y angle of 60 halves the width (cosine 0.5); 180 gives -1, mirrored at full width.
  const float sx = localScale.x * std::cos(localEulerAngles.y * kRadians);
  const float sy = localScale.y * std::cos(localEulerAngles.x * kRadians);
  return {cs * sx, sn * sx, -sn * sy, cs * sy, localPosition.x, localPosition.y};
}

Transform::Affine Transform::WorldMatrix() const {
  Affine m = LocalMatrix();
  for (Transform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
  return m;
}

Transform* Transform::Parent() const {
  GameObject* parent = gameObject().Parent();
  return parent ? &parent->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
  // Read before the parent changes, because Position() walks the chain as it stands at the call.
  const Vec3 world = Position();
  gameObject().SetParent(parent ? &parent->gameObject() : nullptr);
  if (keepWorldPosition) SetPosition(world);
}

size_t Transform::ChildCount() const {
  return gameObject().ChildCount();
}

Transform* Transform::GetChild(size_t index) const {
  GameObject* child = gameObject().GetChild(index);
  return child ? &child->transform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
  GameObject* found = gameObject().Find(path);
  return found ? &found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
  return gameObject().GetSiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
  gameObject().SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(gameObject().SiblingCount()) - 1);
}

Vec3 Transform::Position() const {
  const Affine m = WorldMatrix();
  float z = localPosition.z;
  for (Transform* p = Parent(); p; p = p->Parent()) z += p->localPosition.z;
  return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vec3 world) {
  Transform* parent = Parent();
  if (!parent) {
    localPosition = world;
    return;
  }
  const Vec2 local = parent->InverseTransformPoint(world.XY());
  // z adds up along the chain: with the parent at world z 5, a target of 7 stores 2.
  localPosition = {local.x, local.y, world.z - (parent->Position().z)};
}

// Multiplies the scale fields axis by axis; angles play no part, so a fold about x or y does not
// show here.
Vec3 Transform::LossyScale() const {
  Vec3 s = localScale;
  for (Transform* p = Parent(); p; p = p->Parent()) {
    s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
  }
  return s;
}

float Transform::WorldRotationZ() const {
  float z = localEulerAngles.z;
  for (Transform* p = Parent(); p; p = p->Parent()) z += p->localEulerAngles.z;
  return z;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
  return WorldMatrix().Apply(local);
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  const Affine m = WorldMatrix();
  const float det = m.a * m.d - m.b * m.c;
  const Vec2 p = world - Vec2{m.tx, m.ty};
  // With a = 2 and b, c, d = 0, the y axis is flat: an offset p of (6, 5) gives x = 12 / 4 = 3 and
  // y = 0.
  if (std::fabs(det) < 1e-12f) {
    // Degenerate: project onto whichever axis still has extent.
    const float lx = m.a * m.a + m.b * m.b, ly = m.c * m.c + m.d * m.d;
    return {lx > 1e-12f ? (p.x * m.a + p.y * m.b) / lx : 0.0f,
            ly > 1e-12f ? (p.x * m.c + p.y * m.d) / ly : 0.0f};
  }
  return {(m.d * p.x - m.c * p.y) / det, (-m.b * p.x + m.a * p.y) / det};
}

}  // namespace engine
