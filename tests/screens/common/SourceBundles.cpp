/*
 * Builds bundles in memory from source folders: for each pair it reads the regular files at any
 * depth below the folder, maps their bytes by resource path, packs the map and adds the result to
 * the shared registry.
 */
#include "tests/screens/common/SourceBundles.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleRegistry.h"
#include "engine/bundle/LoadedBundle.h"
#include "framework/resources/AssetBundleSetting.h"

namespace test {

void LoadSourceBundles(std::initializer_list<std::pair<const char*, const char*>> bundles) {
  namespace fs = std::filesystem;
  const fs::path sources = fs::path(QM_SOURCE_DIR) / "assets/Bundles";
  const std::string prefix = Quillmark::AssetBundleSetting::Instance().m_BundleResourcePath;
  for (const auto& [bundle, folder] : bundles) {
    std::map<std::string, std::vector<uint8_t>> entries;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(sources / folder)) {
      if (!file.is_regular_file()) continue;
      std::ifstream in(file.path(), std::ios::binary);
      // A file Textures/Lobby/a.png is keyed as the prefix followed by "Textures/Lobby/a.png";
      // generic_string keeps forward slashes on every platform.
      entries[prefix + fs::relative(file.path(), sources).generic_string()] = {
          std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    engine::BundleRegistry::Shared().Add(
        engine::LoadedBundle::FromBytes(bundle, engine::BundleArchive::Build(entries)));
  }
}

}  // namespace test
