/*
 * Breaks styled runs into lines and places their pieces. The runs are first decoded into one flat
 * glyph list in which each glyph remembers its run, so a line can end inside a run or span
 * several. BreakLines then picks index ranges, and Build regroups each range into pieces of a
 * single run. Breaks are judged by summed glyph advances, while the stored widths come from
 * measuring whole pieces.
 */
#include "ui/TextLayout.h"

#include <algorithm>

namespace ui {
namespace {

struct Glyph {
  std::string bytes;  // one UTF-8 code point
  uint32_t codepoint = 0;
  size_t run = 0;
  float advance = 0;
};

// Decodes the code point at `i`, which must be below the size, and moves `i` past it. It advances
// by at least one byte, so loops end on malformed text too; a cut-off sequence stops at the first
// byte that does not continue it. EA B0 80 gives 0xA, then 0x2B0, then 0xAC00.
uint32_t DecodeUtf8(const std::string& s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t lead = byte(i);
  int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  size_t k = i + 1;
  for (; extra > 0 && k < s.size() && (byte(k) & 0xC0) == 0x80; --extra, ++k) {
    cp = (cp << 6) | (byte(k) & 0x3F);
  }
  i = k;
  return cp;
}

std::vector<Glyph> ToGlyphs(const std::vector<TextRun>& runs, engine::Font& font, int size) {
  std::vector<Glyph> glyphs;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& text = runs[r].text;
    for (size_t i = 0; i < text.size();) {
      const size_t start = i;
      const uint32_t cp = DecodeUtf8(text, i);
      const float advance =
          cp == '\n' ? 0 : static_cast<float>(font.Advance(cp, size, runs[r].style));
      glyphs.push_back({text.substr(start, i - start), cp, r, advance});
    }
  }
  return glyphs;
}

// Splits glyphs into lines of glyph index ranges [begin, end).
std::vector<std::pair<size_t, size_t>> BreakLines(const std::vector<Glyph>& glyphs,
                                                  float maxWidth) {
  std::vector<std::pair<size_t, size_t>> lines;
  size_t begin = 0;
  float width = 0;
  // SIZE_MAX means the current line has no space to break at yet.
  size_t lastSpace = SIZE_MAX;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i].codepoint == '\n') {
      lines.push_back({begin, i});
      begin = i + 1, width = 0, lastSpace = SIZE_MAX;
      continue;
    }
    // Requiring i > begin leaves at least one glyph on a line, so a glyph wider than the limit
    // still gets placed.
    if (maxWidth > 0 && i > begin && width + glyphs[i].advance > maxWidth) {
      // A space that would pass the limit becomes the break itself and belongs to neither line.
      if (glyphs[i].codepoint == ' ') {
        lines.push_back({begin, i});
        begin = i + 1, width = 0, lastSpace = SIZE_MAX;
        continue;
      }
      // With advances of 10 and a limit of 50, "ab cdef" overflows at "e": the cut falls on the
      // space, "ab" is pushed, and "cd" carries over with width 20.
      const size_t cut = lastSpace != SIZE_MAX ? lastSpace : i;
      lines.push_back({begin, cut});
      begin = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
      width = 0;
      for (size_t k = begin; k < i; ++k) width += glyphs[k].advance;
      lastSpace = SIZE_MAX;
    }
    if (glyphs[i].codepoint == ' ') lastSpace = i;
    width += glyphs[i].advance;
  }
  // A trailing newline opens an empty last line, so "a\n" gives two lines; a trailing space
  // dropped by wrapping adds none.
  if (begin < glyphs.size() || glyphs.empty() || glyphs.back().codepoint == '\n') {
    lines.push_back({begin, glyphs.size()});
  }
  return lines;
}

}  // namespace

float TextLayout::Width() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return width;
}

float TextLayout::Height() const {
  if (lines.empty()) return 0;
  return static_cast<float>(lines.size()) * lineHeight +
         static_cast<float>(lines.size() - 1) * spacingY;
}

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, engine::Font& font, int fontSize,
                             float maxWidth, float spacingY) {
  TextLayout layout;
  layout.fontSize = fontSize;
  layout.lineHeight = static_cast<float>(font.LineHeight(fontSize));
  layout.spacingY = spacingY;
  // No runs give no lines, whereas a run with empty text gives one empty line.
  if (runs.empty()) return layout;
  const std::vector<Glyph> glyphs = ToGlyphs(runs, font, fontSize);
  for (auto [begin, end] : BreakLines(glyphs, maxWidth)) {
    Line line;
    for (size_t i = begin; i < end; ++i) {
      if (line.pieces.empty() || line.pieces.back().run != glyphs[i].run) {
        line.pieces.push_back({"", glyphs[i].run, 0, 0});
      }
      line.pieces.back().text += glyphs[i].bytes;
    }
    // Pieces are measured only once their text is complete, and each starts where the previous one
    // ended.
    for (Piece& piece : line.pieces) {
      piece.x = line.width;
      piece.width =
          static_cast<float>(font.MeasureWidth(piece.text, fontSize, runs[piece.run].style));
      line.width += piece.width;
    }
    layout.lines.push_back(std::move(line));
  }
  return layout;
}

}  // namespace ui
