/*
 * Writes the temporary PNG that a share plug-in reads and removes it afterwards.
 */
#include "services/share/SharePicture.h"

#include <filesystem>

#include "engine/io/Files.h"

namespace Quillmark {

std::string WriteSharePicture(const engine::Texture& texture, const std::string& fileName) {
  if (!engine::Files::WriteBytes(fileName, texture.GetPicture().EncodePng())) return {};
  return (engine::Files::DataFolder() / fileName).string();
}

void RemoveSharePicture(std::string& path) {
  if (path.empty()) return;
  std::error_code ignored;
  // The error_code overload reports a failure without throwing, and the path is cleared either
  // way.
  std::filesystem::remove(path, ignored);
  path.clear();
}

}  // namespace Quillmark
