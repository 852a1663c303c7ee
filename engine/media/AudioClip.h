#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/media/AudioBackend.h"

namespace engine {

class AssetSource;

// A decoded sound, named by its file's base name ("Sounds/SFX/TOAST.wav" is "TOAST").
class AudioClip {
 public:
  AudioClip(std::string name, std::shared_ptr<SoundData> sound)
      : m_Name(std::move(name)), m_Sound(std::move(sound)) {}

  // None for bytes the current back-end cannot decode.
  static std::shared_ptr<AudioClip> FromBytes(std::span<const uint8_t> bytes, std::string name);
  // A sound of an asset source by resource path (with or without extension).
  static std::shared_ptr<AudioClip> Load(const AssetSource& source, const std::string& path);
  static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);

  const std::string& Name() const { return m_Name; }
  double Length() const { return m_Sound->Length(); }
  const std::shared_ptr<SoundData>& Sound() const { return m_Sound; }

 private:
  std::string m_Name;
  std::shared_ptr<SoundData> m_Sound;
};

}  // namespace engine
