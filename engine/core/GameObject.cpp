/*
 * Keeps the object tree and its active state consistent, and leaves running the activation hooks
 * to the scene. An object sits in exactly one owning list, either its parent's children or the
 * scene's roots, and m_Parent must name the same place. Moves therefore take ownership out of one
 * list and put it into another. Hooks run after flags and links are updated, since the scene
 * checks them again.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : m_Scene(&scene), m_Name(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  m_Transform = transform.get();
  // The owner is set before registration so that the scene never lists a component without an
  // object.
  transform->m_GameObject = this;
  m_Components.push_back(std::move(transform));
  m_Scene->Register(m_Transform);
}

GameObject::~GameObject() {
  // Children first, then components in reverse order of attachment.
  m_Children.clear();
  while (!m_Components.empty()) m_Components.pop_back();
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->m_Parent) {
    if (!o->m_ActiveSelf) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (m_ActiveSelf == active) return;
  const bool parentActive = !m_Parent || m_Parent->ActiveInHierarchy();
  m_ActiveSelf = active;
  // Under an inactive parent the effective state does not change, so no hooks are due; the flag
  // counts once the parent becomes active.
  if (!parentActive) return;
  if (active) {
    m_Scene->Activate(this);
  } else {
    m_Scene->Deactivate(this);
  }
}

void GameObject::SetParent(GameObject* parent, int siblingIndex) {
  // The walk starts at the new parent itself, so making an object its own parent is refused too.
  for (GameObject* p = parent; p; p = p->m_Parent) {
    if (p == this) {
      Log::Error("SetParent: '" + Path() + "' cannot move under its own descendant");
      return;
    }
  }
  const bool wasActive = ActiveInHierarchy();
  std::unique_ptr<GameObject> self = Detach();
  m_Parent = parent;
  auto& siblings = m_Scene->SiblingsOf(parent);
  const auto count = static_cast<int>(siblings.size());
  // Counted after the detach, so this object is not included: with three other siblings, index 5
  // or -1 becomes 3, the end.
  const int index = siblingIndex < 0 || siblingIndex > count ? count : siblingIndex;
  siblings.insert(siblings.begin() + index, std::move(self));
  const bool isActive = ActiveInHierarchy();
  if (wasActive && !isActive) m_Scene->Deactivate(this);
  if (!wasActive && isActive) m_Scene->Activate(this);
}

// Hands ownership to the caller; dropping the result deletes the object with its subtree. The
// object must be in the list that m_Parent selects, as the search result is used directly.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = m_Scene->SiblingsOf(m_Parent);
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<GameObject>& o) { return o.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  m_Parent = nullptr;
  return self;
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = m_Scene->SiblingsOf(m_Parent);
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

size_t GameObject::SiblingCount() const {
  return m_Scene->SiblingsOf(m_Parent).size();
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = m_Scene->SiblingsOf(m_Parent);
  const int current = GetSiblingIndex();
  const int last = static_cast<int>(siblings.size()) - 1;
  const int target = std::clamp(index, 0, last);
  if (current == target) return;
  std::unique_ptr<GameObject> self = std::move(siblings[static_cast<size_t>(current)]);
  siblings.erase(siblings.begin() + current);
  // The index is the final position: moving A to 2 in A B C D first leaves B C D, then gives B C A
  // D.
  siblings.insert(siblings.begin() + target, std::move(self));
}

// For "Panel/Button" the first pass takes "Panel", the second starts at 6 and takes the rest. Only
// the first child with a matching name is followed, with no return to a later namesake.
GameObject* GameObject::Find(const std::string& path) const {
  const GameObject* current = this;
  size_t start = 0;
  while (current && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? slash : slash - start);
    const GameObject* next = nullptr;
    for (const auto& child : current->m_Children) {
      if (child->m_Name == name) {
        next = child.get();
        break;
      }
    }
    current = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(current == this ? nullptr : current);
}

std::string GameObject::Path() const {
  return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->m_GameObject = this;
  m_Components.push_back(std::move(component));
  m_Scene->Register(raw);
  if (ActiveInHierarchy()) {
    // Awake may remove this component, or switch it or its object on or off, so all of that is
    // checked again before OnEnable. On an inactive object both hooks wait for Scene::Activate.
    const Ref<Component> ref(raw);
    raw->m_Awoken = true;
    raw->Awake();
    if (ref && raw->m_Enabled && !raw->m_EnabledCalled && ActiveInHierarchy()) {
      raw->m_EnabledCalled = true;
      raw->OnEnable();
    }
  }
  return raw;
}

void GameObject::RemoveComponent(Component* component) {
  // Scene::Destroy treats a Transform as its whole object, so passing it on would delete the
  // object.
  if (component == m_Transform) {
    Log::Error("RemoveComponent: the Transform of '" + Path() + "' cannot be removed");
    return;
  }
  m_Scene->Destroy(component);
}

}  // namespace engine
