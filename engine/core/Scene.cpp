/*
 * Owns the root objects and drives the life of their components: activation, per-frame hooks,
 * tasks and destruction. Hooks can change the tree at almost any point, so walks that call them
 * mostly go over copied lists of weak references and check each target again. Destroy only queues;
 * FlushDestroys at the end of a frame passes the queues to DestroyImmediate, which runs the hooks
 * and then deletes. Component flags are set before the matching hook, so a nested call does not
 * run it twice.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
Scene* g_Active = nullptr;

// Objects of a subtree, parent first, as handles: hooks may change the tree while the
// caller walks the list.
void CollectSubtree(GameObject* root, std::vector<Ref<GameObject>>& out, bool activeOnly) {
  // An inactive object hides its whole subtree, whatever the flags of its children.
  if (activeOnly && !root->ActiveSelf()) return;
  out.emplace_back(root);
  for (const auto& child : root->Children()) CollectSubtree(child.get(), out, activeOnly);
}

std::vector<Ref<Component>> ComponentRefs(const GameObject& object) {
  std::vector<Ref<Component>> refs;
  for (const auto& c : object.Components()) refs.emplace_back(c.get());
  return refs;
}
}  // namespace

// Scenes form a chain: the newest is active, and its destructor gives the place back to the one
// before.
Scene::Scene() : m_PreviousActive(g_Active) {
  g_Active = this;
}

Scene::~Scene() {
  // Destroy hooks first, while every object and the scheduler still exist.
  std::vector<Ref<GameObject>> roots;
  for (const auto& root : m_Roots) roots.emplace_back(root.get());
  for (const Ref<GameObject>& root : roots) {
    if (root) DestroyImmediate(root.Get());
  }
  // Deletes roots that hooks created during the loop, while the scene's members still exist.
  m_Roots.clear();
  if (g_Active == this) g_Active = m_PreviousActive;
}

Scene* Scene::Active() {
  return g_Active;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  // The parent link and the owning list must agree, because Detach looks for the object in its
  // parent's list.
  raw->m_Parent = parent;
  SiblingsOf(parent).push_back(std::move(object));
  return raw;
}

std::vector<std::unique_ptr<GameObject>>& Scene::SiblingsOf(GameObject* parent) {
  return parent ? parent->m_Children : m_Roots;
}

void Scene::Register(Component* component) {
  // Numbers rise and entries are appended, so m_Components stays in creation order, the order
  // Frame uses.
  component->m_CreationOrder = m_NextCreationOrder++;
  m_Components.emplace_back(component);
}

void Scene::Activate(GameObject* root) {
  std::vector<Ref<GameObject>> objects;
  CollectSubtree(root, objects, true);
  for (const Ref<GameObject>& ref : objects) {
    GameObject* object = ref.Get();
    // An earlier hook may have destroyed this object or switched it off again.
    if (!object || !object->ActiveInHierarchy()) continue;
    for (const Ref<Component>& cref : ComponentRefs(*object)) {
      Component* c = cref.Get();
      if (!c || c->m_Destroyed) continue;
      if (!c->m_Awoken) {
        c->m_Awoken = true;
        c->Awake();
      }
      // The reference is tested first: objects own their components, so a live component means
      // that the object can still be read.
      if (cref && c->m_Enabled && !c->m_EnabledCalled && object->ActiveInHierarchy()) {
        c->m_EnabledCalled = true;
        c->OnEnable();
      }
    }
  }
}

void Scene::Deactivate(GameObject* root) {
  std::vector<Ref<GameObject>> objects;
  // Inactive objects are included because the root's own flag may already be off, and an
  // active-only walk would then return nothing.
  CollectSubtree(root, objects, false);
  for (const Ref<GameObject>& ref : objects) {
    GameObject* object = ref.Get();
    // Skips objects that a hook has made active again in the meantime.
    if (!object || object->ActiveInHierarchy()) continue;
    for (const Ref<Component>& cref : ComponentRefs(*object)) {
      if (Component* c = cref.Get()) RunDisableHooks(*c);
    }
  }
}

void Scene::Destroy(GameObject* object) {
  // The pending flag keeps an object from being queued twice.
  if (!object || object->m_DestroyPending) return;
  object->m_DestroyPending = true;
  m_PendingObjects.emplace_back(object);
}

void Scene::Destroy(Component* component) {
  if (!component || component->m_Destroyed) return;
  if (dynamic_cast<Transform*>(component)) {
    Destroy(&component->gameObject());
    return;
  }
  // The component goes on running until the flush. A second request queues a second reference,
  // which reads as none once the first has been handled.
  m_PendingComponents.emplace_back(component);
}

void Scene::RunDestroyHooks(GameObject* object) {
  // Children come first, so a parent's OnDestroy runs after those of its descendants.
  for (const auto& child : object->m_Children) RunDestroyHooks(child.get());
  for (const Ref<Component>& cref : ComponentRefs(*object)) {
    if (Component* c = cref.Get()) RunDestroyHooks(*c);
  }
}

void Scene::RunDestroyHooks(Component& component) {
  if (component.m_Destroyed) return;
  // Set before the hooks, so a destroy request made inside them does not start them again.
  component.m_Destroyed = true;
  RunDisableHooks(component);
  if (component.m_Awoken) component.OnDestroy();
}

void Scene::RunDisableHooks(Component& component) {
  // Tasks stop even if the component was disabled, since disabling alone leaves them running.
  m_Tasks.StopAllOf(&component);
  if (component.m_EnabledCalled) {
    component.m_EnabledCalled = false;
    component.OnDisable();
  }
}

// Detach returns the owning pointer and nothing keeps it, so the object and its subtree are
// deleted at the end of that statement.
void Scene::DestroyImmediate(GameObject* object) {
  if (!object) return;
  const Ref<GameObject> ref(object);
  RunDestroyHooks(object);
  // A hook may have destroyed the object already.
  if (GameObject* alive = ref.Get()) alive->Detach();
}

void Scene::DestroyImmediate(Component* component) {
  if (!component) return;
  if (dynamic_cast<Transform*>(component)) {
    DestroyImmediate(&component->gameObject());
    return;
  }
  const Ref<Component> ref(component);
  RunDestroyHooks(*component);
  // A hook may have deleted the component; its owner must not be read through it then.
  if (!ref) return;
  auto& list = component->gameObject().m_Components;
  std::erase_if(list,
                [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

void Scene::FlushDestroys() {
  // Destroy hooks may queue more; keep going until the queues are empty.
  const bool any = !m_PendingObjects.empty() || !m_PendingComponents.empty();
  while (!m_PendingObjects.empty() || !m_PendingComponents.empty()) {
    // The queue is moved out first because hooks may add to it during the walk. What they add is
    // handled in the next pass.
    auto components = std::move(m_PendingComponents);
    m_PendingComponents.clear();
    for (const Ref<Component>& ref : components) DestroyImmediate(ref.Get());
    auto objects = std::move(m_PendingObjects);
    m_PendingObjects.clear();
    for (const Ref<GameObject>& ref : objects) DestroyImmediate(ref.Get());
  }
  // Drops references to deleted components but keeps the order of the rest.
  std::erase_if(m_Components, [](const Ref<Component>& ref) { return !ref; });
  // Raised once per flush, after the last pass, however many passes were needed.
  if (any) m_OnDestroysFlushed.Raise();
}

namespace {
// Depth-first, testing an object before its children; an inactive object is skipped with
// everything below it.
GameObject* FindInTree(const std::vector<std::unique_ptr<GameObject>>& objects,
                       const std::function<bool(const GameObject&)>& match) {
  for (const auto& object : objects) {
    if (!object->ActiveSelf()) continue;
    if (match(*object)) return object.get();
    if (GameObject* found = FindInTree(object->Children(), match)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* Scene::FindByName(const std::string& nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    const std::string rootName = nameOrPath.substr(0, slash);
    for (const auto& root : m_Roots) {
      if (root->Name() != rootName || !root->ActiveSelf()) continue;
      // "UIRoot/Lobby" looks for "Lobby" under each active root named "UIRoot". An inactive match
      // does not end the search, as a later root of the same name may hold an active one.
      GameObject* found = root->Find(nameOrPath.substr(slash + 1));
      if (found && found->ActiveInHierarchy()) return found;
    }
    return nullptr;
  }
  return FindInTree(m_Roots, [&](const GameObject& o) { return o.Name() == nameOrPath; });
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  return FindInTree(m_Roots, [&](const GameObject& o) { return o.Tag() == tag; });
}

std::vector<GameObject*> Scene::FindObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> found;
  FindInTree(m_Roots, [&](const GameObject& o) {
    if (o.Tag() == tag) found.push_back(const_cast<GameObject*>(&o));
    // Never reporting a match makes the search visit every active object.
    return false;
  });
  return found;
}

void Scene::Frame(float deltaTime) {
  // Input first, so every hook of this frame reads the same touches and keys.
  m_Time.Advance(deltaTime);
  // Must precede the hooks, which would otherwise read the previous frame's input.
  m_Input.BeginFrame();
  m_Tasks.BeginFrame();

  // Per-frame hooks in creation order; components made during the walk wait a frame.
  const std::vector<Ref<Component>> components = m_Components;
  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (!c->m_Started) {
      c->m_Started = true;
      c->Start();
      // Start may disable or destroy the component, so its first Update may come in a later frame,
      // without a second Start.
      if (!ref || !c->IsActiveAndEnabled()) continue;
    }
    c->Update();
  }

  // Tasks after the hooks, so a task started in Update waits for the next frame.
  m_Tasks.Step(deltaTime);

  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    // A component enabled by another's Update after its own turn has not started yet, so it gets
    // no LateUpdate this frame.
    if (c && c->m_Started && c->IsActiveAndEnabled()) c->LateUpdate();
  }

  // Destroys last: nothing is deleted while a list that holds it is walked.
  FlushDestroys();
}

void Scene::SetFocus(bool hasFocus) {
  if (m_HasFocus == hasFocus) return;
  m_HasFocus = hasFocus;
  // Copied because a hook that adds a component would grow m_Components during the walk.
  const std::vector<Ref<Component>> components = m_Components;
  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    if (c && c->IsActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
  }
  m_OnFocusChanged.Raise(hasFocus);
}

}  // namespace engine
