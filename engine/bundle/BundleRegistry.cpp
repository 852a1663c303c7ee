/*
 * Keeps loaded bundles in a map whose keys pass through AsciiLower on every add, lookup and
 * unload.
 */
#include "engine/bundle/BundleRegistry.h"

#include "engine/resources/AssetIndex.h"

namespace engine {

BundleRegistry& BundleRegistry::Shared() {
  static BundleRegistry registry;
  return registry;
}

void BundleRegistry::Add(std::shared_ptr<const LoadedBundle> bundle) {
  if (bundle) m_Bundles[AsciiLower(bundle->Name())] = std::move(bundle);
}

void BundleRegistry::Unload(std::string_view name) {
  if (auto it = m_Bundles.find(AsciiLower(name)); it != m_Bundles.end()) m_Bundles.erase(it);
}

// The caller shares ownership, so a bundle it holds outlives Unload or a replacement.
std::shared_ptr<const LoadedBundle> BundleRegistry::Find(std::string_view name) const {
  auto it = m_Bundles.find(AsciiLower(name));
  return it == m_Bundles.end() ? nullptr : it->second;
}

// Gives the folded keys in sorted order, not the bundles' own spelling.
std::vector<std::string> BundleRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, bundle] : m_Bundles) names.push_back(name);
  return names;
}

}  // namespace engine
