/*
 * Keeps a queue of idle instances made from a template path or a live object. Pop takes the
 * oldest, making one more when none is left, and Push hides an instance and adds it at the back.
 * Popped instances are not tracked, so they return only through Push.
 */
#include "framework/pool/PoolObjects.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/templates/Templates.h"

namespace Quillmark {

PoolObjects::PoolObjects(std::string prefabPath, int count, engine::Transform* storage)
    : m_PrefabPath(std::move(prefabPath)), m_Parent(storage) {
  LoadResource(m_PrefabPath, count);
}

PoolObjects::PoolObjects(engine::GameObject* prefabObject, int count, engine::Transform* storage)
    : m_PrefabObject(prefabObject), m_Parent(storage) {
  LoadResource(prefabObject, count);
}

void PoolObjects::LoadResource(engine::GameObject* prefab, int count) {
  if (!prefab) return;
  // Written once, so all copies come from the same snapshot of the object.
  const engine::Json json = engine::Templates::Write(*prefab);
  for (int i = 0; i < count; ++i) {
    Store(engine::Templates::InstantiateJson(json, Storage(), prefab->Name()), prefab->Name());
  }
}

void PoolObjects::LoadResource(const std::string& path, int count) {
  if (path.empty()) return;
  for (int i = 0; i < count; ++i) Store(engine::Templates::Instantiate(path, Storage()), path);
}

engine::GameObject* PoolObjects::Storage() const {
  return m_Parent ? &m_Parent->gameObject() : nullptr;
}

void PoolObjects::Store(engine::GameObject* instance, const std::string& source) {
  if (!instance) return;
  SObject* pooled = instance->GetComponent<SObject>();
  if (!pooled) {
    engine::Log::Error("PoolObjects: template " + source + " has no SObject at its root");
    // Without an SObject it cannot be queued and would stay behind in the scene.
    instance->GetScene().DestroyImmediate(instance);
    return;
  }
  // Going through Push makes new instances start hidden.
  Push(pooled);
}

void PoolObjects::MakeOne() {
  if (m_PrefabObject) {
    LoadResource(m_PrefabObject.Get(), 1);
  } else {
    // A pool made from an object has an empty path, so once that object is gone nothing is made
    // and Pop returns null.
    LoadResource(m_PrefabPath, 1);
  }
}

SObject* PoolObjects::Pop(engine::Transform* parent) {
  // Instances destroyed while idle (with their storage, say) are dropped on the way.
  while (!m_Queue.empty() && !m_Queue.front()) m_Queue.pop_front();
  if (m_Queue.empty()) MakeOne();
  if (m_Queue.empty()) return nullptr;
  SObject* instance = m_Queue.front().Get();
  m_Queue.pop_front();
  engine::Transform& transform = instance->CacheTransform();
  // The local values are reset after this move, as they are relative to the new parent. The
  // instance stays inactive until the caller shows it.
  instance->CacheGameObject().SetParent(parent ? &parent->gameObject() : nullptr);
  transform.localPosition = {};
  transform.localScale = engine::Vec3::One();
  transform.localEulerAngles = {};
  return instance;
}

void PoolObjects::Push(SObject* instance) {
  if (!instance) return;
  instance->CacheGameObject().SetActive(false);
  instance->CacheGameObject().SetParent(Storage());
  // Queued twice, one instance would be handed to two users by two Pops.
  const bool queued = std::any_of(m_Queue.begin(), m_Queue.end(),
                                  [instance](const auto& idle) { return idle == instance; });
  if (!queued) m_Queue.emplace_back(instance);
}

void PoolObjects::Clear() {
  // Only idle instances are destroyed; those handed out live on.
  for (const engine::Ref<SObject>& idle : m_Queue) {
    if (idle) idle->GetScene().Destroy(&idle->gameObject());
  }
  m_Queue.clear();
}

}  // namespace Quillmark
