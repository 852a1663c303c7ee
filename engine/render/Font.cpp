/*
 * Measures text and turns it into white textures through SDL2_ttf, opening the font file once for
 * each size and style in use. Measuring and drawing both go through Face, so they share the same
 * settings. Faces and advances stay cached for the Font's lifetime, while rasterized runs are
 * dropped together once their limit is reached.
 */
#include "engine/render/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

// Texts on screen change slowly; past this many cached runs the cache starts over.
constexpr size_t kMaxRasterizedRuns = 1024;

int StyleFlags(TextStyle style) {
  return (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0) |
         (style.underline ? TTF_STYLE_UNDERLINE : 0) | (style.strike ? TTF_STYLE_STRIKETHROUGH : 0);
}

}  // namespace

Font& Font::Default() {
  // Built on the first call; if the constructor throws, the next call tries again.
  static Font font(kDefaultPath);
  return font;
}

Font::Font(std::string filePath) : m_Path(std::move(filePath)) {
  if (!std::filesystem::exists(m_Path)) {
    throw std::runtime_error("font not found: " + m_Path + " (install fonts-nanum)");
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    throw std::runtime_error(std::string("SDL2_ttf start failed: ") + TTF_GetError());
  }
}

Font::~Font() {
  // Callers still holding a texture keep it alive through their shared pointer. The faces are raw
  // pointers owned here and must be closed by hand.
  m_Rasterized.clear();
  for (auto& [key, face] : m_Faces) TTF_CloseFont(face);
}

int Font::ClampPixelSize(int pixelSize) {
  return std::clamp(pixelSize, 1, kMaxPixelSize);
}

TTF_Font* Font::Face(int pixelSize, TextStyle style) {
  // Clamping before the lookup lets sizes 600 and 512 share one face.
  pixelSize = ClampPixelSize(pixelSize);
  const auto key = std::make_pair(pixelSize, style.Bits());
  if (auto it = m_Faces.find(key); it != m_Faces.end()) return it->second;
  TTF_Font* face = TTF_OpenFont(m_Path.c_str(), pixelSize);
  if (!face) throw std::runtime_error("cannot open font " + m_Path + ": " + TTF_GetError());
  TTF_SetFontStyle(face, StyleFlags(style));
  TTF_SetFontKerning(face, 0);
  // Stored only once opened, so a failure is not cached.
  m_Faces[key] = face;
  return face;
}

int Font::LineHeight(int pixelSize) {
  return TTF_FontHeight(Face(pixelSize, {}));
}

int Font::MeasureWidth(std::string_view utf8, int pixelSize, TextStyle style) {
  if (utf8.empty()) return 0;
  int width = 0, height = 0;
  // The view may lack a terminating zero, which the C call needs, hence the string copy.
  TTF_SizeUTF8(Face(pixelSize, style), std::string(utf8).c_str(), &width, &height);
  return width;
}

int Font::Advance(uint32_t codepoint, int pixelSize, TextStyle style) {
  const auto key = std::make_tuple(codepoint, pixelSize, style.Bits());
  if (auto it = m_Advances.find(key); it != m_Advances.end()) return it->second;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(Face(pixelSize, style), codepoint, &minX, &maxX, &minY, &maxY, &advance) !=
      0)
    advance = 0;
  // A failed lookup is cached as 0 too, so it is not repeated.
  m_Advances[key] = advance;
  return advance;
}

std::shared_ptr<Texture> Font::Rasterize(std::string_view utf8, int pixelSize, TextStyle style) {
  if (utf8.empty()) return nullptr;
  // The key owns a copy of the text, which also serves as the zero-terminated string for the calls
  // below. It may be moved only after its last use, at the emplace.
  auto key = std::make_tuple(std::string(utf8), pixelSize, style.Bits());
  if (auto it = m_Rasterized.find(key); it != m_Rasterized.end()) return it->second;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(Face(pixelSize, style), std::get<0>(key).c_str(),
                                                 SDL_Color{255, 255, 255, 255});
  if (!rendered) return nullptr;
  // On little-endian machines this format lays the bytes out as R, G, B, A.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  Picture picture(rgba->w, rgba->h);
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because a surface's pitch can be wider than width * 4, while the target
    // array is packed without gaps.
    std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4],
                static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  picture.SetPixels(std::move(pixels));
  // Emptied before the new run goes in, so the texture being returned is always in the cache.
  if (m_Rasterized.size() >= kMaxRasterizedRuns) m_Rasterized.clear();
  auto texture = Texture::Create(std::get<0>(key), std::move(picture));
  m_Rasterized.emplace(std::move(key), texture);
  return texture;
}

}  // namespace engine
