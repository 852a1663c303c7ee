#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/media/Material.h"

namespace engine {

// The materials a project ships, by name: a registered name draws with its effect, any
// other name is a plain material. Each name has one material, shared by every holder.
class MaterialRegistry {
 public:
  static MaterialRegistry& Shared();

  // Takes effect for materials created afterwards.
  void Register(const std::string& name, DrawEffectKind effect);
  // The material of that name, created on first use (an unregistered name is logged
  // then); none for an empty name.
  std::shared_ptr<Material> Get(const std::string& name);

 private:
  std::map<std::string, DrawEffectKind> m_Effects;
  std::map<std::string, std::shared_ptr<Material>> m_Materials;
};

}  // namespace engine
