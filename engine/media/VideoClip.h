#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetSource;

// The encoded bytes of a video file, named by the file's base name. Decoding happens
// when a player plays it, so a clip that is not a video is only found out then.
class VideoClip {
 public:
  VideoClip(std::string name, std::vector<uint8_t> bytes)
      : m_Name(std::move(name)), m_Bytes(std::move(bytes)) {}

  // None when the source has no such entry or it cannot be read.
  static std::shared_ptr<VideoClip> Load(const AssetSource& source, const std::string& path);
  static std::shared_ptr<VideoClip> LoadFile(const std::filesystem::path& file);

  const std::string& Name() const { return m_Name; }
  const std::vector<uint8_t>& Bytes() const { return m_Bytes; }

 private:
  std::string m_Name;
  std::vector<uint8_t> m_Bytes;
};

}  // namespace engine
