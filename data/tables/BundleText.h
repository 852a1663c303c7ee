#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Where the design texts of the bundles come from (tables, story scripts, the costume
// placements). The game reads the loaded bundles once they exist; until a reader is set, the
// bundle sources folder stands in for them.
class BundleText {
 public:
  // (bundle name, path, extension) -> the text, or none when the asset is missing.
  using Reader = std::function<std::optional<std::string>(
      std::string_view bundle, std::string_view path, std::string_view extension)>;

  static std::optional<std::string> Read(std::string_view bundle, std::string_view path,
                                         std::string_view extension);
  static void SetReader(Reader reader);

  // Reads the bundle sources under root through the folder's index, so a path taken from
  // data can name nothing outside it; the bundle name plays no part.
  static Reader FolderReader(std::filesystem::path root);
  // The repository's assets/Bundles.
  static std::filesystem::path DefaultFolder();
};
