#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_Rect ToPixels(const ScreenRect& r) {
  const int x = static_cast<int>(std::floor(r.x)), y = static_cast<int>(std::floor(r.y));
  return {x, y, static_cast<int>(std::ceil(r.x + r.width)) - x,
          static_cast<int>(std::ceil(r.y + r.height)) - y};
}

// SDL refuses uvs outside the texture, so a shifted copy is held at the picture's edge:
// its picture is squeezed by the shift instead of slid past the edge.
Vec2 ShiftedUv(Vec2 uv, Vec2 offset) {
  return {Clamp01(uv.x + offset.x), Clamp01(uv.y + offset.y)};
}

// Texels of one axis of a mask picture and the design pixels they cover.
struct MaskSlice {
  int texel = 0, texels = 0;
  float at = 0, length = 0;
};

// One slice for a picture stretched evenly; else the texels before and after the
// stretched one at their own size at the rectangle's edges, and it filling between.
int MaskSlices(int size, std::optional<int> stretched, float at, float length,
               MaskSlice (&slices)[3]) {
  if (!stretched) {
    slices[0] = {0, size, at, length};
    return 1;
  }
  const int before = *stretched, after = size - *stretched - 1;
  slices[0] = {0, before, at, static_cast<float>(before)};
  slices[1] = {before, 1, at + before, length - before - after};
  slices[2] = {before + 1, after, at + length - after, static_cast<float>(after)};
  return 3;
}

// Draws the mask picture over its rectangle, slice by slice where it stretches its middle.
void CopyMask(SDL_Renderer* renderer, SDL_Texture* texture, const ClipMask& mask) {
  const Picture& picture = mask.texture->GetPicture();
  MaskSlice columns[3], rows[3];
  const int columnCount =
      MaskSlices(picture.Width(), mask.stretchColumn, mask.rect.x, mask.rect.width, columns);
  const int rowCount =
      MaskSlices(picture.Height(), mask.stretchRow, mask.rect.y, mask.rect.height, rows);
  for (int r = 0; r < rowCount; ++r) {
    for (int c = 0; c < columnCount; ++c) {
      const MaskSlice& column = columns[c];
      const MaskSlice& row = rows[r];
      if (column.texels <= 0 || row.texels <= 0 || column.length <= 0 || row.length <= 0) continue;
      const SDL_Rect source{column.texel, row.texel, column.texels, row.texels};
      const SDL_FRect target{column.at, row.at, column.length, row.length};
      SDL_RenderCopyF(renderer, texture, &source, &target);
    }
  }
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, int designWidth, int designHeight)
    : m_Renderer(renderer), m_Width(designWidth), m_Height(designHeight) {
  m_Target = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                               m_Width, m_Height);
  if (!m_Target) throw std::runtime_error(std::string("render target: ") + SDL_GetError());
  SDL_SetTextureBlendMode(m_Target, SDL_BLENDMODE_NONE);
}

Renderer::~Renderer() {
  for (auto& [id, gpu] : m_Textures) SDL_DestroyTexture(gpu.texture);
  DropMaskLayer();
  SDL_DestroyTexture(m_Target);
}

void Renderer::CreateMaskLayer() {
  m_Layer = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                              m_Width, m_Height);
  if (!m_Layer) throw std::runtime_error(std::string("mask layer: ") + SDL_GetError());
  // The layer holds premultiplied colour: lay it over the frame as such.
  SDL_SetTextureBlendMode(
      m_Layer,
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                 SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                 SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
}

void Renderer::DropMaskLayer() {
  if (m_Layer) SDL_DestroyTexture(m_Layer);
  m_Layer = nullptr;
}

SDL_Texture* Renderer::Upload(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->GetPicture().Empty()) return nullptr;
  GpuTexture& gpu = m_Textures[texture->Id()];
  const Picture& picture = texture->GetPicture();
  if (!gpu.texture) {
    gpu.source = texture;
    gpu.texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                    picture.Width(), picture.Height());
    if (!gpu.texture) return nullptr;
    SDL_SetTextureBlendMode(gpu.texture, SDL_BLENDMODE_BLEND);
  }
  if (gpu.version != picture.Version()) {
    SDL_UpdateTexture(gpu.texture, nullptr, picture.Pixels().data(), picture.Width() * 4);
    gpu.version = picture.Version();
    texture->GetPicture().ReleasePixels();
  }
  return gpu.texture;
}

void Renderer::DropDeadTextures() {
  for (auto it = m_Textures.begin(); it != m_Textures.end();) {
    if (it->second.source.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = m_Textures.erase(it);
    } else {
      ++it;
    }
  }
}

void Renderer::Draw(const DrawList& list, Color clearColor, std::optional<ScreenRect> area) {
  DropDeadTextures();
  m_Area =
      area.value_or(ScreenRect{0, 0, static_cast<float>(m_Width), static_cast<float>(m_Height)});
  SDL_SetRenderTarget(m_Renderer, m_Target);
  FillArea(m_Area, clearColor);

  const std::vector<DrawCommand>& commands = list.Commands();
  bool masked = false;
  for (size_t i = 0; i < commands.size();) {
    if (!commands[i].mask) {
      if (!InArea(list.CommandBounds(commands[i])).Empty()) DrawOne(list, commands[i]);
      ++i;
      continue;
    }
    // Consecutive commands under one mask share a layer.
    const ClipMask mask = *commands[i].mask;
    const bool visible = !InArea(mask.rect).Empty();
    masked = true;
    if (visible) BeginMaskLayer(mask);
    for (; i < commands.size() && commands[i].mask == mask; ++i) {
      if (visible) DrawOne(list, commands[i]);
    }
    if (visible) EndMaskLayer(mask);
  }
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  SDL_SetRenderTarget(m_Renderer, nullptr);
  // A whole frame without masks means the screen has none: free the layer until one shows.
  if (!area && !masked) DropMaskLayer();
}

void Renderer::FillArea(const ScreenRect& rect, Color color) {
  const SDL_Rect pixels = ToPixels(rect);
  const SDL_Color c = ToSdl(color);
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m_Renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(m_Renderer, &pixels);
  SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::DrawOne(const DrawList& list, const DrawCommand& command) {
  const ScreenRect clip = InArea(command.clip.value_or(m_Area));
  SDL_Texture* texture = Upload(command.texture);
  BuildEffectPasses(command.effect, list.CommandBounds(command), m_Passes);
  for (const EffectPass& pass : m_Passes) {
    const SDL_Rect pixels = ToPixels(pass.band ? clip.Intersect(*pass.band) : clip);
    if (pixels.w <= 0 || pixels.h <= 0) continue;
    SDL_RenderSetClipRect(m_Renderer, &pixels);
    m_Scratch.clear();
    for (uint32_t i = 0; i < command.vertexCount; ++i) {
      const Vertex& v = list.Vertices()[command.firstVertex + i];
      const Vec2 uv = pass.uvOffset == Vec2{} ? v.uv : ShiftedUv(v.uv, pass.uvOffset);
      m_Scratch.push_back({{v.position.x, v.position.y}, ToSdl(v.color * pass.tint), {uv.x, uv.y}});
    }
    SDL_RenderGeometry(m_Renderer, texture, m_Scratch.data(), static_cast<int>(m_Scratch.size()),
                       &list.Indices()[command.firstIndex], static_cast<int>(command.indexCount));
  }
}

// The commands under a mask are clipped to its rectangle, so only that part of the layer
// (inside the frame's area) is cleared and laid over the frame.
void Renderer::BeginMaskLayer(const ClipMask& mask) {
  if (!m_Layer) CreateMaskLayer();
  SDL_SetRenderTarget(m_Renderer, m_Layer);
  FillArea(InArea(mask.rect), Color::Clear());
}

void Renderer::EndMaskLayer(const ClipMask& mask) {
  // Multiply the layer (colour and alpha) by the mask's alpha inside the mask's
  // rectangle; everything outside it was clipped away already.
  const SDL_BlendMode multiply = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
      SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  if (SDL_Texture* maskTexture = Upload(mask.texture)) {
    SDL_SetTextureBlendMode(maskTexture, multiply);
    CopyMask(m_Renderer, maskTexture, mask);
    SDL_SetTextureBlendMode(maskTexture, SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderTarget(m_Renderer, m_Target);
  const SDL_Rect area = ToPixels(InArea(mask.rect));
  SDL_RenderCopy(m_Renderer, m_Layer, &area, &area);
}

void Renderer::Present() {
  SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_Renderer);
  SDL_RenderCopy(m_Renderer, m_Target, nullptr, nullptr);
  SDL_RenderPresent(m_Renderer);
}

Picture Renderer::Capture() const {
  Picture picture(m_Width, m_Height);
  std::vector<uint8_t> pixels(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4);
  SDL_SetRenderTarget(m_Renderer, m_Target);
  SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), m_Width * 4);
  SDL_SetRenderTarget(m_Renderer, nullptr);
  picture.SetPixels(std::move(pixels));
  return picture;
}

}  // namespace engine
