/*
 * Serves the files below a root directory as assets. Rescan walks the tree and rebuilds the index,
 * and Read opens only names in that index, so a file added later stays out of reach until the next
 * Rescan.
 */
#include "engine/resources/ResourceFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

#ifndef QM_RESOURCES_DIR
#define QM_RESOURCES_DIR "assets/Resources"
#endif

namespace engine {

ResourceFolder::ResourceFolder(std::filesystem::path root) : m_Root(std::move(root)) {
  Rescan();
}

std::filesystem::path ResourceFolder::DefaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* setting = std::getenv("SHELTER_RESOURCES"); setting && *setting) return setting;
  return QM_RESOURCES_DIR;
}

void ResourceFolder::Rescan() {
  namespace fs = std::filesystem;
  std::vector<std::string> entries;
  std::error_code error;
  for (fs::recursive_directory_iterator it(m_Root, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    // Entry names are relative and use forward slashes, the form lookups expect: "icon.png" in
    // folder "ui" below the root becomes "ui/icon.png".
    std::string entry = it->path().lexically_relative(m_Root).generic_string();
    // Names a lookup could never spell the same way on every platform stay out.
    if (entry.find('\\') != std::string::npos) continue;
    entries.push_back(std::move(entry));
  }
  // An iteration error ends the walk, but the entries gathered before it are still indexed.
  if (error) Log::Error("resources: cannot index " + m_Root.string() + ": " + error.message());
  m_Index = AssetIndex(std::move(entries));
}

std::optional<std::vector<uint8_t>> ResourceFolder::Read(std::string_view entry) const {
  if (!m_Index.Contains(entry)) return std::nullopt;
  std::ifstream in(m_Root / std::filesystem::path(entry), std::ios::binary);
  if (!in) {
    Log::Error("resources: cannot read " + std::string(entry) + " in " + m_Root.string());
    return std::nullopt;
  }
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
}

}  // namespace engine
