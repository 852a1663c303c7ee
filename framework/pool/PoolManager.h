#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/util/Enum.h"
#include "framework/core/Singleton.h"
#include "framework/pool/PoolObjects.h"

namespace Quillmark {

// The scene-wide object pools, one per component class. Idle instances wait, hidden,
// under the pool manager's own object.
class PoolManager : public SingletonGameObject<PoolManager> {
 public:
  // The default parent becomes the transform of the object with that tag (or none).
  void Initialization(std::string_view tag);
  template <engine::NamedEnum Tag>
  void Initialization(Tag tag) {
    Initialization(engine::EnumName(tag));
  }

  // A pool for T with `count` instances; nothing when T has one already.
  template <typename T>
  void Create(const std::string& path, int count) {
    if (!HasKey<T>())
      m_DicObject[typeid(T)] = std::make_unique<PoolObjects>(path, count, Storage());
  }
  template <typename T>
  void Create(engine::GameObject* prefab, int count) {
    if (!HasKey<T>()) {
      m_DicObject[typeid(T)] = std::make_unique<PoolObjects>(prefab, count, Storage());
    }
  }
  template <typename T>
  bool HasKey() const {
    return m_DicObject.count(typeid(T)) != 0;
  }

  // An instance under `parent` (none: the default parent), hidden; none without a pool.
  template <typename T>
  T* Pop(engine::Transform* parent = nullptr) {
    PoolObjects* pool = Find(typeid(T));
    return pool ? pool->Pop<T>(ParentOr(parent)) : nullptr;
  }
  SObject* Pop(std::type_index type, engine::Transform* parent);

  // Back into T's pool in order; nothing happens to them when T has no pool.
  template <typename T>
  void Push(const std::vector<T*>& instances) {
    PoolObjects* pool = Find(typeid(T));
    if (!pool) return;
    for (T* instance : instances) pool->Push(instance);
  }

  template <typename T>
  void Clear() {
    Clear(std::type_index(typeid(T)));
  }
  void Clear(std::type_index type);
  void Clear();

  PoolObjects* Find(std::type_index type) const;
  engine::Transform* DefaultParent() const { return m_DefaultParent.Get(); }

  void DisposeObject() override;

 private:
  engine::Transform* Storage() { return &CacheTransform(); }
  engine::Transform* ParentOr(engine::Transform* parent) const {
    return parent ? parent : m_DefaultParent.Get();
  }

  std::map<std::type_index, std::unique_ptr<PoolObjects>> m_DicObject;
  engine::Ref<engine::Transform> m_DefaultParent;
};

}  // namespace Quillmark
