/*
 * Lends out particle instances from one pool per picture name: Create makes the pool, Pop names
 * the instance after it, and Push reads that name to find the way back.
 */
#include "story/background/VNParticleManager.h"

#include "story/background/VNParticleObject.h"

namespace Quillmark {

void VNParticleManager::Create(const VNBackgroundParticleData& entry, int count) {
  if (HasKey(entry.IMAGE_NAME)) return;
  m_DicObject[entry.IMAGE_NAME] =
      std::make_unique<PoolObjects>(entry.PREFAB, count, &CacheTransform());
}

VNParticleObject* VNParticleManager::Pop(const std::string& name, engine::Transform* parent) {
  auto pool = m_DicObject.find(name);
  if (pool == m_DicObject.end()) return nullptr;
  auto* instance = pool->second->Pop<VNParticleObject>(parent);
  // Push finds the pool by this name, so the object must not be renamed while it is in use.
  if (instance) instance->CacheGameObject().SetName(name);
  return instance;
}

void VNParticleManager::Push(SObject* instance) {
  if (!instance) return;
  auto pool = m_DicObject.find(instance->CacheGameObject().Name());
  if (pool != m_DicObject.end()) pool->second->Push(instance);
}

void VNParticleManager::Clear() {
  for (auto& [name, pool] : m_DicObject) pool->Clear();
  m_DicObject.clear();
}

void VNParticleManager::DisposeObject() {
  Clear();
  SingletonGameObject<VNParticleManager>::DisposeObject();
}

void VNParticleObject::DisposeObject() {
  // Replaces the inherited disposal with a return to the pool.
  if (VNParticleManager* manager = VNParticleManager::Instance()) manager->Push(this);
}

}  // namespace Quillmark
