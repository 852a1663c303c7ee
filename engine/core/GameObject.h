#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of the scene tree. Parents own their children and objects own their
// components; the scene owns the roots. Made only through Scene::CreateObject.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& Tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return m_Tag == tag; }

  // The object's own flag, and whether it and every ancestor are active.
  bool ActiveSelf() const { return m_ActiveSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() const { return *m_Transform; }
  Scene& GetScene() const { return *m_Scene; }

  GameObject* Parent() const { return m_Parent; }
  // Moves the object under a new parent (none: a root), at the end or at an index.
  void SetParent(GameObject* parent, int siblingIndex = -1);
  size_t ChildCount() const { return m_Children.size(); }
  GameObject* GetChild(size_t index) const {
    return index < m_Children.size() ? m_Children[index].get() : nullptr;
  }
  int GetSiblingIndex() const;
  size_t SiblingCount() const;
  void SetSiblingIndex(int index);
  // Descendant by a relative path of child names ("Panel/Button"), inactive included.
  GameObject* Find(const std::string& path) const;
  // Path from the root ("UIRoot/Lobby/Button"), for logs and tests.
  std::string Path() const;
  bool IsDestroyPending() const { return m_DestroyPending; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Attaches a made component; runs Awake and OnEnable when the object is active.
  Component* AttachComponent(std::unique_ptr<Component> component);
  // Removes one component at the end of the frame (Transform cannot be removed).
  void RemoveComponent(Component* component);

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : m_Components) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroyed) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : m_Components) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroyed) found.push_back(t);
    }
    return found;
  }
  // Depth-first, this object first; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : m_Children) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    if (includeInactive || ActiveInHierarchy()) CollectInChildren(found, includeInactive);
    return found;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->m_Parent) {
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_Children; }

 private:
  friend class Scene;
  GameObject(Scene& scene, std::string name);

  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !m_ActiveSelf) return;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (const auto& child : m_Children) child->CollectInChildren(found, includeInactive);
  }
  std::unique_ptr<GameObject> Detach();

  Scene* m_Scene;
  std::string m_Name;
  std::string m_Tag = "Untagged";
  bool m_ActiveSelf = true;
  bool m_DestroyPending = false;
  GameObject* m_Parent = nullptr;
  Transform* m_Transform = nullptr;
  std::vector<std::unique_ptr<Component>> m_Components;
  std::vector<std::unique_ptr<GameObject>> m_Children;
};

}  // namespace engine
