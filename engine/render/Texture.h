#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Picture.h"

namespace engine {

// A named picture that widgets and draw commands share. The renderer keeps one GPU
// copy per texture and uploads it again when the picture's version changes
// (Picture::Apply), so readable pixels written by game code show at the next draw.
class Texture {
 public:
  Texture(std::string name, Picture picture);

  static std::shared_ptr<Texture> Create(std::string name, Picture picture) {
    return std::make_shared<Texture>(std::move(name), std::move(picture));
  }
  // The PNG at a file path; none when it cannot be read.
  static std::shared_ptr<Texture> LoadPng(const std::string& filePath, std::string name);

  const std::string& Name() const { return m_Name; }
  int Width() const { return m_Picture.Width(); }
  int Height() const { return m_Picture.Height(); }
  uint64_t Id() const { return m_Id; }
  Picture& GetPicture() { return m_Picture; }
  const Picture& GetPicture() const { return m_Picture; }

 private:
  std::string m_Name;
  Picture m_Picture;
  uint64_t m_Id;
};

}  // namespace engine
