#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool operator==(const TextStyle&) const = default;
  int Bits() const {
    return (bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0) | (strike ? 8 : 0);
  }
};

// One TrueType face at any pixel size and style, through SDL2_ttf. Metrics need no
// display, so labels measure exactly in headless runs and tests. Main thread only.
class Font {
 public:
  // Debian's fonts-nanum NanumGothic, which covers Hangul. Throws std::runtime_error
  // naming the path when the file is missing, so start-up fails loudly.
  static Font& Default();
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
  // Sizes are clamped to 1..this: far above any text of the design canvas, and larger faces
  // cost the font library seconds or fail to open.
  static constexpr int kMaxPixelSize = 512;
  static int ClampPixelSize(int pixelSize);

  explicit Font(std::string filePath);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Distance between baselines of consecutive lines, in pixels.
  int LineHeight(int pixelSize);
  int MeasureWidth(std::string_view utf8, int pixelSize, TextStyle style);
  // Horizontal advance of one code point (kerning is off, so a run's width is close to
  // the sum of its advances; MeasureWidth gives the exact width of a whole run).
  int Advance(uint32_t codepoint, int pixelSize, TextStyle style);
  // White text on a clear background (the vertex colour tints it); cached by content.
  std::shared_ptr<Texture> Rasterize(std::string_view utf8, int pixelSize, TextStyle style);

 private:
  TTF_Font* Face(int pixelSize, TextStyle style);

  std::string m_Path;
  std::map<std::pair<int, int>, TTF_Font*> m_Faces;  // (size, style bits)
  std::map<std::tuple<std::string, int, int>, std::shared_ptr<Texture>> m_Rasterized;
  std::map<std::tuple<uint32_t, int, int>, int> m_Advances;
};

}  // namespace engine
