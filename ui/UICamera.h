#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/BoxCollider.h"
#include "ui/UIWidget.h"

namespace ui {

struct Ray {
  engine::Vec3 origin;
  engine::Vec3 direction{0, 0, 1};
};

// Turns the frame's touches into presses, drags and clicks on colliders, and maps
// the screen to the world for drawing. A scene may hold several cameras (main,
// front, popup); the first active one in creation order is the input camera, so a
// touch is handled once, over the colliders of the whole scene. World units are
// design pixels; the camera's position is the centre of the screen.
class UICamera : public engine::Component {
 public:
  struct Hit {
    BoxCollider* collider;
    engine::Vec2 point;  // world
  };

  std::string TypeName() const override { return "UICamera"; }
  void VisitFields(engine::FieldVisitor& v) override;

  engine::Vec2 ScreenSize() const { return m_ScreenSize; }
  void SetScreenSize(engine::Vec2 size) { m_ScreenSize = size; }
  // 1 shows the whole canvas; smaller values zoom in about the camera's position.
  float OrthographicSize() const { return m_OrthographicSize; }
  void SetOrthographicSize(float size) { m_OrthographicSize = size > 0 ? size : 1; }
  ScreenMapping Mapping() const;

  // Colliders under a screen point (design pixels, origin bottom-left), front-most
  // first in draw order. Inactive objects, disabled colliders and points outside a
  // panel's clip region take nothing.
  std::vector<Hit> Raycast(engine::Vec2 screenPoint) const;
  Ray ScreenPointToRay(engine::Vec2 screenPoint) const;
  // The ray through the latest touch this camera handled.
  Ray CurrentRay() const { return ScreenPointToRay(m_LastTouch); }
  engine::GameObject* PressedObject() const { return m_Pressed.Get(); }

  // The input camera of the scene: the first active, enabled one; none when there is none.
  static UICamera* Main(engine::Scene& scene);

 protected:
  void Update() override;

 private:
  void Press(engine::Vec2 screenPoint);
  void Drag(engine::Vec2 screenDelta);
  void Release(engine::Vec2 screenPoint, bool canceled);

  engine::Vec2 m_ScreenSize{720, 1280};
  float m_DragThreshold = 10;
  float m_OrthographicSize = 1;
  engine::Ref<engine::GameObject> m_Pressed;
  engine::Vec2 m_LastTouch;
  float m_DragDistance = 0;
};

}  // namespace ui
