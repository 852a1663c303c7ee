#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Readable pixels: RGBA, 8 bits a channel, rows from the top. Writes change the
// pixels at once; Apply bumps the version so textures made from the picture are
// uploaded again at the next draw. A picture decoded from PNG keeps the PNG until it is
// written to, so its pixels can be released once uploaded and decoded again when read.
class Picture {
 public:
  // Longest side a decoded picture may have.
  static constexpr uint32_t kMaxSide = 4096;

  Picture() = default;
  Picture(int width, int height, Color fill = Color::Clear());

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  bool Empty() const { return m_Width == 0 || m_Height == 0; }
  uint64_t Version() const { return m_Version; }

  // Coordinates outside the picture read as clear and ignore writes.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  const std::vector<uint8_t>& Pixels() const;
  // Replaces every pixel; false (and nothing changes) when the size does not match.
  bool SetPixels(std::vector<uint8_t> rgba);
  void Apply() { ++m_Version; }
  // Frees the pixels of an unwritten decoded picture (the renderer holds its own copy);
  // the next read decodes them again. Other pictures keep theirs.
  void ReleasePixels();

  // PNG in memory and on disk; none (with the reason logged) for bad data.
  static std::optional<Picture> DecodePng(const std::vector<uint8_t>& bytes);
  static std::optional<Picture> LoadPng(const std::string& filePath);
  std::vector<uint8_t> EncodePng() const;
  bool SavePng(const std::string& filePath) const;

 private:
  static std::optional<Picture> DecodeRgba(const std::vector<uint8_t>& png);
  size_t PixelBytes() const {
    return static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4;
  }
  void RestorePixels() const;
  // Writes make the kept PNG stale.
  void PrepareWrite();
  size_t Offset(int x, int y) const {
    return (static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4;
  }

  int m_Width = 0;
  int m_Height = 0;
  mutable std::vector<uint8_t> m_Pixels;
  std::shared_ptr<const std::vector<uint8_t>> m_Png;
  uint64_t m_Version = 1;
};

}  // namespace engine
