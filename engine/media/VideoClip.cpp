/*
 * Fills a VideoClip with a video's undecoded bytes, either from an asset source or straight from a
 * file on disk; both loaders return null when the input cannot be opened.
 */
#include "engine/media/VideoClip.h"

#include <fstream>
#include <iterator>

#include "engine/media/ClipName.h"
#include "engine/resources/AssetSource.h"

namespace engine {

std::shared_ptr<VideoClip> VideoClip::Load(const AssetSource& source, const std::string& path) {
  const std::optional<std::string> entry = source.Find(path);
  if (!entry) return nullptr;
  std::optional<std::vector<uint8_t>> bytes = source.Read(*entry);
  if (!bytes) return nullptr;
  // The name comes from the entry Find returned, not from the path asked for.
  return std::make_shared<VideoClip>(ClipNameOf(*entry), std::move(*bytes));
}

std::shared_ptr<VideoClip> VideoClip::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return std::make_shared<VideoClip>(ClipNameOf(file.string()), std::move(bytes));
}

}  // namespace engine
