#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

#include <SDL2/SDL_render.h>

namespace engine {

// Draws a sorted draw list into an off-screen target the size of the design screen,
// so captures are exact whatever the window size; Present scales it to the window.
class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, int designWidth, int designHeight);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  int DesignWidth() const { return m_Width; }
  int DesignHeight() const { return m_Height; }

  void Draw(const DrawList& list, Color clearColor = Color::Black());
  // Copies the last drawn frame to the window and shows it.
  void Present();
  // The last drawn frame's pixels (screen capture).
  Picture Capture() const;

 private:
  struct GpuTexture {
    std::weak_ptr<Texture> source;
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
  };
  SDL_Texture* Upload(const std::shared_ptr<Texture>& texture);
  void DropDeadTextures();
  void DrawOne(const DrawList& list, const DrawCommand& command);
  // Masked commands draw into a layer that the mask then fades, and the layer is
  // laid over the frame (colours premultiplied in the layer).
  void BeginMaskLayer();
  void EndMaskLayer(const ClipMask& mask);

  SDL_Renderer* m_Renderer;
  SDL_Texture* m_Target = nullptr;
  SDL_Texture* m_Layer = nullptr;
  std::vector<SDL_Vertex> m_Scratch;  // one command's vertices, reused
  int m_Width, m_Height;
  std::unordered_map<uint64_t, GpuTexture> m_Textures;
};

}  // namespace engine
