/*
 * Creates a material on the first request for its name and keeps a reference to it, so its
 * parameter values outlast the widgets using it.
 */
#include "engine/media/MaterialRegistry.h"

#include "engine/core/Log.h"

namespace engine {

MaterialRegistry& MaterialRegistry::Shared() {
  static MaterialRegistry registry;
  return registry;
}

void MaterialRegistry::Register(const std::string& name, DrawEffectKind effect) {
  m_Effects[name] = effect;
}

std::shared_ptr<Material> MaterialRegistry::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  // The reference points into the map, so the assignment below fills this very slot.
  std::shared_ptr<Material>& material = m_Materials[name];
  if (material) return material;
  const auto effect = m_Effects.find(name);
  if (effect == m_Effects.end())
    Log::Warning("material \"" + name + "\" has no effect; it draws plain");
  material = std::make_shared<Material>(
      name, effect == m_Effects.end() ? DrawEffectKind::None : effect->second);
  return material;
}

}  // namespace engine
