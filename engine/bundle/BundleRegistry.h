#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/LoadedBundle.h"

namespace engine {

// The bundles in memory, by lower-case bundle name, for the life of the process: the
// bundle manager adds and unloads them, resource loading reads assets out of them.
// Lookups fold ASCII case, so "Scripts" finds the bundle "scripts". Main thread only.
class BundleRegistry {
 public:
  static BundleRegistry& Shared();

  // Adds or replaces the bundle of the bundle's name.
  void Add(std::shared_ptr<const LoadedBundle> bundle);
  void Unload(std::string_view name);
  void UnloadAll() { m_Bundles.clear(); }

  std::shared_ptr<const LoadedBundle> Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, std::shared_ptr<const LoadedBundle>, std::less<>> m_Bundles;
};

}  // namespace engine
