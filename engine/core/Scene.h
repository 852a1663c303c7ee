#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace engine {

// The one live scene: owns the root objects, the frame clock, the input of the frame
// and the task scheduler, and runs the frame in a fixed order (see Frame).
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene made last and still alive; scene-bound singletons find it here.
  static Scene* Active();

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

  // Destroy at the end of the frame (or now, for callers that need it at once).
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);

  // Lookups over the live tree. Inactive objects are skipped unless asked for.
  GameObject* FindByName(const std::string& nameOrPath) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindObjectsWithTag(const std::string& tag) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const Ref<Component>& ref : m_Components) {
      Component* c = ref.Get();
      if (!c || c->m_Destroyed) continue;
      if (!includeInactive && !c->gameObject().ActiveInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const Ref<Component>& ref : m_Components) {
      Component* c = ref.Get();
      if (!c || c->m_Destroyed) continue;
      if (!includeInactive && !c->gameObject().ActiveInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
  }
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return m_Roots; }

  // One frame: input, per-frame hooks (creation order), task resumption, late hooks,
  // deferred destroys. Drawing follows, outside the scene (Application).
  void Frame(float deltaTime);

  // Application focus; only real changes reach the components and the event.
  void SetFocus(bool hasFocus);
  bool HasFocus() const { return m_HasFocus; }
  Event<bool>& OnFocusChanged() { return m_OnFocusChanged; }
  // Raised after the frame's queued destroys when there were any.
  Event<>& OnDestroysFlushed() { return m_OnDestroysFlushed; }

  Time& GetTime() { return m_Time; }
  const Time& GetTime() const { return m_Time; }
  Input& GetInput() { return m_Input; }
  TaskScheduler& Tasks() { return m_Tasks; }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component* component);
  void Activate(GameObject* root);             // hooks for a subtree that became active
  void Deactivate(GameObject* root);           // hooks for a subtree that became inactive
  void RunDestroyHooks(GameObject* object);    // the subtree's components, children first
  void RunDestroyHooks(Component& component);  // once: marks it destroyed, then the hooks
  void RunDisableHooks(Component& component);  // ends its tasks; OnDisable if enabled
  void FlushDestroys();
  std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject* parent);

  std::vector<std::unique_ptr<GameObject>> m_Roots;
  std::vector<Ref<Component>> m_Components;  // creation order; dead entries pruned
  std::vector<Ref<GameObject>> m_PendingObjects;
  std::vector<Ref<Component>> m_PendingComponents;
  uint64_t m_NextCreationOrder = 1;
  bool m_HasFocus = true;
  Event<bool> m_OnFocusChanged;
  Event<> m_OnDestroysFlushed;
  Time m_Time;
  Input m_Input;
  TaskScheduler m_Tasks;
  Scene* m_PreviousActive = nullptr;
};

}  // namespace engine
