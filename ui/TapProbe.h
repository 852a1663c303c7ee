#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace ui {

class BoxCollider;

// Where a tap on an object's collider centre lands through the input camera, and whether
// the real input path would hand it to that object. Shared by tests and scripted runs.
struct TapProbe {
  enum class Verdict { Tappable, NoCollider, NoCamera, Hidden, OffScreen, Covered };

  Verdict verdict = Verdict::NoCollider;
  engine::Vec2 screenPoint;             // design pixels, origin bottom-left
  engine::GameObject* cover = nullptr;  // with Covered: the object that takes the tap

  bool Tappable() const { return verdict == Verdict::Tappable; }
  // A short reason for a verdict other than Tappable.
  std::string Reason() const;
};

// Hidden: the object is inactive in the tree, its collider disabled, or its own widget is
// fully transparent. OffScreen: the centre lies outside the screen or its panel's clip.
TapProbe ProbeTap(engine::GameObject& object);

}  // namespace ui
