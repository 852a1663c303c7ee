#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/pool/PoolObjects.h"
#include "story/background/VNBackgroundParticleData.h"

namespace Quillmark {

class VNParticleObject;

// The background particle effects: one pool per background picture name, its idle
// instances stored under the manager's object.
class VNParticleManager : public SingletonGameObject<VNParticleManager> {
 public:
  void Create(const VNBackgroundParticleData& entry, int count);
  bool HasKey(const std::string& name) const { return m_DicObject.count(name) != 0; }
  // A hidden instance under `parent`, named `name`; none when no pool has that name.
  VNParticleObject* Pop(const std::string& name, engine::Transform* parent);
  // Back into the pool its name gives; an object without a pool stays where it is.
  void Push(SObject* instance);
  void Clear();
  void DisposeObject() override;

 private:
  std::map<std::string, std::unique_ptr<PoolObjects>> m_DicObject;
};

}  // namespace Quillmark
