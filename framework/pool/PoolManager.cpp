/*
 * Maps each component type to its pool and forwards requests there. A type without a pool gives
 * null or does nothing.
 */
#include "framework/pool/PoolManager.h"

#include "framework/util/UtilManager.h"

namespace Quillmark {

void PoolManager::Initialization(std::string_view tag) {
  m_DefaultParent = UtilManager::Instance()->FindObject<engine::Transform>(tag);
}

SObject* PoolManager::Pop(std::type_index type, engine::Transform* parent) {
  PoolObjects* pool = Find(type);
  return pool ? pool->Pop(ParentOr(parent)) : nullptr;
}

PoolObjects* PoolManager::Find(std::type_index type) const {
  auto it = m_DicObject.find(type);
  return it == m_DicObject.end() ? nullptr : it->second.get();
}

void PoolManager::Clear(std::type_index type) {
  auto it = m_DicObject.find(type);
  if (it == m_DicObject.end()) return;
  // Erasing the pool alone would drop its references but leave the idle objects in the scene.
  it->second->Clear();
  m_DicObject.erase(it);
}

void PoolManager::Clear() {
  for (auto& [type, pool] : m_DicObject) pool->Clear();
  m_DicObject.clear();
}

void PoolManager::DisposeObject() {
  Clear();
  m_DefaultParent.Reset();
  // Comes last, because it destroys the object that owns the members used above.
  SingletonGameObject<PoolManager>::DisposeObject();
}

}  // namespace Quillmark
