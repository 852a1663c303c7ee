#pragma once

#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/SObject.h"

namespace Quillmark {

// One pool: hidden instances of one template waiting under a storage transform. It
// grows by one instance whenever it is asked for more than it holds, and never shrinks
// until cleared. Instances in use are not tracked.
class PoolObjects {
 public:
  PoolObjects(std::string prefabPath, int count, engine::Transform* storage);
  PoolObjects(engine::GameObject* prefabObject, int count, engine::Transform* storage);
  PoolObjects(const PoolObjects&) = delete;
  PoolObjects& operator=(const PoolObjects&) = delete;
  ~PoolObjects() = default;

  void LoadResource(engine::GameObject* prefab, int count);
  void LoadResource(const std::string& path, int count);

  // The instance idle longest, under `parent` at position 0, scale 1, no rotation and
  // still hidden; none when the template no longer makes an instance.
  SObject* Pop(engine::Transform* parent);
  template <typename T>
  T* Pop(engine::Transform* parent) {
    SObject* instance = Pop(parent);
    T* typed = dynamic_cast<T*>(instance);
    if (instance && !typed) Push(instance);
    return typed;
  }
  // Hides the instance and queues it again; an instance already queued stays once.
  void Push(SObject* instance);
  // Destroys every idle instance.
  void Clear();

  size_t IdleCount() const { return m_Queue.size(); }
  const std::string& PrefabPath() const { return m_PrefabPath; }

 private:
  engine::GameObject* Storage() const;
  void Store(engine::GameObject* instance, const std::string& source);
  void MakeOne();

  std::deque<engine::Ref<SObject>> m_Queue;
  std::string m_PrefabPath;
  engine::Ref<engine::GameObject> m_PrefabObject;
  engine::Ref<engine::Transform> m_Parent;
};

}  // namespace Quillmark
