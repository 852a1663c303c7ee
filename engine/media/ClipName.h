#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Clips are named by their file's base name: "Sounds/BGM/TITLE.ogg" is "TITLE".
inline std::string ClipNameOf(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

}  // namespace engine
