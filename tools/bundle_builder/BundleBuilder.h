#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/bundle/BundleHash.h"

namespace tools {

// Which source folder (under the bundle source root, assets/Bundles) makes which bundle.
// Every file of a folder goes into its bundle, named by its path from the source root
// ("Scripts/VALUE.json", "Textures/BG/Room.png"), so the game's relative paths find it.
// Every bundle is written, empty when its folder is missing; a file in no listed folder
// is an error, so nothing is left out unnoticed.
//
//   atlas        Atlas/               sprite atlases
//   bg           Textures/BG/         backgrounds
//   character    Textures/Character/  character bodies, faces, eyes, mouths
//   costume      Textures/Costume/    costume pictures
//   data         Data/                other data assets
//   illust       Textures/Illust/     illustrations
//   lobby        Textures/Lobby/      lobby pictures
//   scripts      Scripts/             design tables, story scripts, server text table
//   sounds       Sounds/              music (Sounds/BGM) and effects (Sounds/SFX)
//   schedule     Textures/Schedule/   schedule pictures
//   tutorial     Textures/Tutorial/   tutorial pictures
//   screeneffect Textures/ScreenEffect/ screen-effect pictures
struct BundleSource {
  std::string bundle;
  std::string folder;
};
const std::vector<BundleSource>& BundleSources();

struct BuildOptions {
  std::filesystem::path sourceRoot;     // assets/Bundles
  std::filesystem::path contentFolder;  // receives "AOS/<version>/..."
  int32_t bundleVersion = 1;
  std::string entryPrefix;  // AssetBundleSetting's m_BundleResourcePath
};

struct BuildResult {
  bool ok = false;
  std::string error;
  std::string manifestName;
  std::map<std::string, engine::BundleHash> hashes;
  std::map<std::string, uint64_t> sizes;
};

// Writes the bundles, the manifest bundle (named by its hash) and "BundleData.json" into
// contentFolder/AOS/<version>/, replacing what the folder held. Identical sources give
// identical files: entries are sorted and carry no time stamps.
BuildResult BuildBundles(const BuildOptions& options);

}  // namespace tools
