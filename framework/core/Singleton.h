#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "framework/core/SObject.h"
#include "framework/core/TypeName.h"

namespace Quillmark {

// Scene-bound manager: the instance is found in the scene, or made on a new object named
// by the manager's full type name (native replies address that name). The system loads
// one scene only, so the instance lives as long as the scene does. Base is the component
// class the manager builds on (an SObject or a class derived from it).
template <typename T, typename Base = SObject>
class SingletonGameObject : public Base {
 public:
  static T* Instance() {
    if (T* known = m_Instance.Get()) return known;
    engine::Scene* scene = engine::Scene::Active();
    if (!scene) return nullptr;
    T* found = scene->FindObjectOfType<T>(true);
    if (!found) found = scene->CreateObject(FullTypeName<T>())->template AddComponent<T>();
    m_Instance = found;
    return found;
  }
  static bool HasInstance() { return static_cast<bool>(m_Instance); }

  // Forgets the instance and destroys its object at once.
  void DisposeObject() override {
    m_Instance.Reset();
    this->GetScene().DestroyImmediate(&this->gameObject());
  }

 private:
  inline static engine::Ref<T> m_Instance;
};

// Plain manager made on first use and kept for the rest of the process.
template <typename T>
class SingletonObject {
 public:
  static T* Instance() {
    static T instance;
    return &instance;
  }

 protected:
  SingletonObject() = default;
};

}  // namespace Quillmark
