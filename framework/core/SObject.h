#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Quillmark {

// Base of every screen, widget, list slot and scene-bound manager.
class SObject : public engine::Component {
 public:
  engine::GameObject& CacheGameObject() const { return gameObject(); }
  engine::Transform& CacheTransform() const { return transform(); }

  // Releases what the object holds; each class says what that is.
  virtual void DisposeObject() = 0;
  virtual void Show() { CacheGameObject().SetActive(true); }
  virtual void Hide() { CacheGameObject().SetActive(false); }
};

}  // namespace Quillmark
