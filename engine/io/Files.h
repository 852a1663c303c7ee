#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files in the application's persistent data folder. Every path is relative to that
// folder, with "/" between names; absolute paths, ".." and backslashes are refused, so
// a name that comes from data never leaves the folder. Failures log and answer
// false or none. Writes are atomic: a temporary file in the same folder, then rename.
class Files {
 public:
  // Default: $XDG_DATA_HOME/shelter, else ~/.local/share/shelter.
  static void SetDataFolder(std::filesystem::path folder);
  static std::filesystem::path DataFolder();

  // The full path of a relative one, or none when the path is refused.
  static std::optional<std::filesystem::path> Resolve(std::string_view relativePath);

  static bool Exists(std::string_view relativePath);
  static std::optional<std::string> ReadText(std::string_view relativePath);
  static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view relativePath);
  // Creates missing parent folders.
  static bool WriteText(std::string_view relativePath, std::string_view text);
  static bool WriteBytes(std::string_view relativePath, std::span<const uint8_t> bytes);
  static bool CreateFolder(std::string_view relativePath);
  // A file, or a folder with everything in it. Deleting what is not there succeeds.
  static bool Delete(std::string_view relativePath);
  // Names in a folder ("" is the data folder itself), sorted.
  static std::optional<std::vector<std::string>> List(std::string_view relativePath);
};

}  // namespace engine
