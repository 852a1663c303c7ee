#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/EffectPasses.h"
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

  // Draws the whole frame, or only what falls inside `area` over the last drawn frame
  // (which the target keeps), for a frame where only that area changed.
  void Draw(const DrawList& list, Color clearColor = Color::Black(),
            std::optional<ScreenRect> area = std::nullopt);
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
  // Draws a command once, or as the copies its effect asks for.
  void DrawOne(const DrawList& list, const DrawCommand& command);
  // Sets the pixels of a rectangle of the current target, blending nothing.
  void FillArea(const ScreenRect& rect, Color color);
  // Masked commands draw into a layer that the mask then fades, and the layer is
  // laid over the frame (colours premultiplied in the layer).
  // The layer is made on the first masked draw and freed by a whole frame without masks.
  void CreateMaskLayer();
  void DropMaskLayer();
  void BeginMaskLayer(const ClipMask& mask);
  void EndMaskLayer(const ClipMask& mask);
  // The part of a rectangle this frame draws (all of it for a whole frame).
  ScreenRect InArea(const ScreenRect& rect) const { return rect.Intersect(m_Area); }

  SDL_Renderer* m_Renderer;
  SDL_Texture* m_Target = nullptr;
  SDL_Texture* m_Layer = nullptr;
  std::vector<SDL_Vertex> m_Scratch;  // one command's vertices, reused
  std::vector<EffectPass> m_Passes;   // one command's copies, reused
  int m_Width, m_Height;
  ScreenRect m_Area;  // what the frame being drawn covers
  std::unordered_map<uint64_t, GpuTexture> m_Textures;
};

}  // namespace engine
