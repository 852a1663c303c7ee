/*
 * Gathers a frame's triangles into shared vertex and index arrays, with one command per submission
 * recording its slice of each. Sort reorders only the commands, so their slices stay valid.
 * Digests and bounds are computed from those slices, so a command must be read against the list
 * that made it, before Clear empties the arrays.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// FNV-1a over raw bytes; the digest only needs to change when the picture does.
class Digester {
 public:
  // Hashes the value as it lies in memory, so T must be trivially copyable and free of padding,
  // whose bytes could differ between equal values.
  template <typename T>
  void Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) m_Hash = (m_Hash ^ b) * 1099511628211ull;
  }
  uint64_t Value() const { return m_Hash; }

 private:
  uint64_t m_Hash = 14695981039346656037ull;
};

}  // namespace

ScreenRect ScreenRect::Union(const ScreenRect& o) const {
  // Empty operands leave early; otherwise a default rectangle at (0, 0) would stretch the result
  // to the origin.
  if (o.Empty()) return *this;
  if (Empty()) return o;
  const float left = std::min(x, o.x), top = std::min(y, o.y);
  return {left, top, std::max(x + width, o.x + o.width) - left,
          std::max(y + height, o.y + o.height) - top};
}

ScreenRect ScreenRect::Intersect(const ScreenRect& o) const {
  const float left = std::max(x, o.x), top = std::max(y, o.y);
  const float right = std::min(x + width, o.x + o.width);
  const float bottom = std::min(y + height, o.y + o.height);
  // Clamping makes rectangles that don't meet come out empty: x ranges 0..10 and 30..35 give left
  // 30 and right 10, so width 0 instead of -20.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

void DrawList::Submit(DrawKey key, std::shared_ptr<Texture> texture,
                      std::span<const Vertex> vertices, std::span<const int> indices,
                      std::optional<ScreenRect> clip, std::optional<ClipMask> mask,
                      DrawEffect effect) {
  if (vertices.empty() || indices.empty()) return;
  DrawCommand command;
  command.key = key;
  // The count before this command is added, so numbering restarts at 0 after Clear.
  command.sequence = static_cast<uint32_t>(m_Commands.size());
  command.texture = std::move(texture);
  // Offsets are taken before the arrays grow below. After one quad (4 vertices, 6 indices) the
  // next command starts at vertex 4 and index 6, while its stored indices still count from 0.
  command.firstVertex = static_cast<uint32_t>(m_Vertices.size());
  command.vertexCount = static_cast<uint32_t>(vertices.size());
  command.firstIndex = static_cast<uint32_t>(m_Indices.size());
  command.indexCount = static_cast<uint32_t>(indices.size());
  command.clip = clip;
  command.mask = std::move(mask);
  command.effect = effect;
  m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
  m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
  m_Commands.push_back(std::move(command));
}

void DrawList::SubmitQuad(DrawKey key, std::shared_ptr<Texture> texture, const Vec2 (&corners)[4],
                          const Vec2 (&uvs)[4], Color color, std::optional<ScreenRect> clip) {
  const Vertex vertices[4] = {{corners[0], color, uvs[0]},
                              {corners[1], color, uvs[1]},
                              {corners[2], color, uvs[2]},
                              {corners[3], color, uvs[3]}};
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  Submit(key, std::move(texture), vertices, kIndices, clip);
}

void DrawList::Sort() {
  std::stable_sort(m_Commands.begin(), m_Commands.end(),
                   [](const DrawCommand& a, const DrawCommand& b) {
                     if (a.key.panelDepth != b.key.panelDepth)
                       return a.key.panelDepth < b.key.panelDepth;
                     return a.key.widgetDepth < b.key.widgetDepth;
                   });
}

void DrawList::Clear() {
  m_Commands.clear();
  m_Vertices.clear();
  m_Indices.clear();
}

// The depth key, sequence and buffer offsets stay out of the hash. A command therefore keeps its
// digest when others are inserted before it, which lets DamageTracker pair it up across frames.
uint64_t DrawList::CommandDigest(const DrawCommand& c) const {
  Digester d;
  d.Add(c.texture ? c.texture->Id() : 0);
  d.Add(c.texture ? c.texture->GetPicture().Version() : 0);
  // Hashing the presence flag first keeps a command without a clip distinct from one with a clip.
  d.Add(c.clip.has_value());
  if (c.clip) d.Add(*c.clip);
  d.Add(c.mask.has_value());
  if (c.mask) {
    d.Add(c.mask->texture ? c.mask->texture->Id() : 0);
    d.Add(c.mask->texture ? c.mask->texture->GetPicture().Version() : 0);
    d.Add(c.mask->rect);
  }
  d.Add(c.effect.kind);
  d.Add(c.effect.amount);
  for (uint32_t i = 0; i < c.vertexCount; ++i) d.Add(m_Vertices[c.firstVertex + i]);
  for (uint32_t i = 0; i < c.indexCount; ++i) d.Add(m_Indices[c.firstIndex + i]);
  return d.Value();
}

uint64_t DrawList::Digest() const {
  Digester d;
  // Each step depends on the hash so far, so swapping two different commands changes the result.
  // Sort first if the digest should reflect drawing order.
  for (const DrawCommand& c : m_Commands) d.Add(CommandDigest(c));
  return d.Value();
}

ScreenRect DrawList::CommandBounds(const DrawCommand& c) const {
  if (c.vertexCount == 0) return {};
  // Starts from the first vertex rather than zero, so the box does not reach to the origin.
  // Vertices spanning x 10..50 under a clip of 30..100 end as x 30, width 20.
  float left = m_Vertices[c.firstVertex].position.x, right = left;
  float top = m_Vertices[c.firstVertex].position.y, bottom = top;
  for (uint32_t i = 1; i < c.vertexCount; ++i) {
    const Vec2 p = m_Vertices[c.firstVertex + i].position;
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  ScreenRect bounds{left, top, right - left, bottom - top};
  if (c.clip) bounds = bounds.Intersect(*c.clip);
  if (c.mask) bounds = bounds.Intersect(c.mask->rect);
  return bounds;
}

}  // namespace engine
