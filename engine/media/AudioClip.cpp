/*
 * Turns sound bytes into a named clip. Load and LoadFile only fetch the bytes and the base name,
 * then leave decoding to FromBytes. A missing entry or file gives null without a message here,
 * while a failed decode is also logged.
 */
#include "engine/media/AudioClip.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/ClipName.h"
#include "engine/resources/AssetSource.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::span<const uint8_t> bytes, std::string name) {
  // The sound belongs to the back-end current now, so after a SetCurrent the new back-end may
  // refuse to start this clip.
  std::shared_ptr<SoundData> sound = AudioBackend::Current().Decode(bytes, name);
  if (!sound) {
    Log::Warning("audio: cannot decode " + name);
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), std::move(sound));
}

std::shared_ptr<AudioClip> AudioClip::Load(const AssetSource& source, const std::string& path) {
  const std::optional<std::string> entry = source.Find(path, AssetKind::Audio);
  if (!entry) return nullptr;
  const std::optional<std::vector<uint8_t>> bytes = source.Read(*entry);
  if (!bytes) return nullptr;
  return FromBytes(*bytes, ClipNameOf(*entry));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  return FromBytes(bytes, ClipNameOf(file.string()));
}

}  // namespace engine
