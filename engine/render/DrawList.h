#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/DrawEffect.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Screen space of the simulated phone screen: design pixels, origin top-left, y down.
struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
  bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  ScreenRect Intersect(const ScreenRect& o) const;
  // The smallest rectangle holding both; an empty one adds nothing.
  ScreenRect Union(const ScreenRect& o) const;
  bool Empty() const { return width <= 0 || height <= 0; }
};

// Where a command sits in the draw order: panel depth first, then the widget's depth
// inside its panel; equal keys keep their submission order.
struct DrawKey {
  int panelDepth = 0;
  int widgetDepth = 0;
};

// A picture whose alpha multiplies what a command draws, placed over a screen
// rectangle (soft clip edges, texture-mask clipping). Nothing shows outside it.
struct ClipMask {
  std::shared_ptr<Texture> texture;
  ScreenRect rect;
  // A picture smaller than the rectangle may stretch only its middle: this texel column
  // (row) widens to fill the rectangle while the texels either side keep their size at
  // its edges. None: the picture stretches evenly over the rectangle on that axis.
  std::optional<int> stretchColumn, stretchRow;
  bool operator==(const ClipMask& o) const { return texture == o.texture && rect == o.rect; }
};

struct DrawCommand {
  DrawKey key;
  uint32_t sequence = 0;
  std::shared_ptr<Texture> texture;  // none: plain colour
  uint32_t firstVertex = 0, vertexCount = 0;
  uint32_t firstIndex = 0, indexCount = 0;
  std::optional<ScreenRect> clip;
  std::optional<ClipMask> mask;
  DrawEffect effect;  // the widget's material, drawn by the renderer
};

// The frame's draw submissions. Anything that draws (widgets, particles, video
// frames) pushes triangles here with a DrawKey; the renderer sorts once and draws in
// that order. Clear keeps the buffers' capacity, so a steady screen allocates nothing.
//
// Generic submission for code outside the widget toolkit:
//   list.Submit(key, texture, vertices, indices, clip, mask, effect);  // any triangle list
//   list.SubmitQuad(key, texture, corners, uvs, color);   // one possibly rotated quad
// Vertices are in screen design pixels (top-left origin); indices refer to the
// vertices of the same call.
class DrawList {
 public:
  void Submit(DrawKey key, std::shared_ptr<Texture> texture, std::span<const Vertex> vertices,
              std::span<const int> indices, std::optional<ScreenRect> clip = std::nullopt,
              std::optional<ClipMask> mask = std::nullopt, DrawEffect effect = {});
  // Corners in order top-left, top-right, bottom-right, bottom-left; uvs likewise.
  void SubmitQuad(DrawKey key, std::shared_ptr<Texture> texture, const Vec2 (&corners)[4],
                  const Vec2 (&uvs)[4], Color color, std::optional<ScreenRect> clip = std::nullopt);

  // Stable: equal keys stay in submission order.
  void Sort();
  void Clear();

  const std::vector<DrawCommand>& Commands() const { return m_Commands; }
  const std::vector<Vertex>& Vertices() const { return m_Vertices; }
  const std::vector<int>& Indices() const { return m_Indices; }
  // Digest of everything that affects the picture (geometry, colours, textures and
  // their versions, clips, order); equal digests mean the frame looks the same.
  uint64_t Digest() const;
  // The same for one command alone.
  uint64_t CommandDigest(const DrawCommand& command) const;
  // The screen area a command can touch: its vertices' box, inside its clip and mask.
  ScreenRect CommandBounds(const DrawCommand& command) const;

 private:
  std::vector<DrawCommand> m_Commands;
  std::vector<Vertex> m_Vertices;
  std::vector<int> m_Indices;
};

}  // namespace engine
