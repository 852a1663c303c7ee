/*
 * Gives each texture a process-wide id counted up from 1 and not reused, since the renderer keys
 * its GPU copies by it; a failed load gives null.
 */
#include "engine/render/Texture.h"

namespace engine {
namespace {
uint64_t NextTextureId() {
  static uint64_t next = 1;
  return next++;
}
}  // namespace

Texture::Texture(std::string name, Picture picture)
    : m_Name(std::move(name)), m_Picture(std::move(picture)), m_Id(NextTextureId()) {}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& filePath, std::string name) {
  std::optional<Picture> picture = Picture::LoadPng(filePath);
  if (!picture) return nullptr;
  return Create(std::move(name), std::move(*picture));
}

}  // namespace engine
