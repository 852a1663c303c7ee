#pragma once

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "ui/TextMarkup.h"

namespace ui {

// Parsed runs broken into lines with the font's metrics. Lines break at "\n" and,
// when a width is given, before the word (or, in text without spaces such as
// Hangul, the character) that would pass it.
struct TextLayout {
  struct Piece {
    std::string text;
    size_t run = 0;  // index into the runs it came from
    float x = 0;     // from the line's left edge
    float width = 0;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0;
  };

  std::vector<Line> lines;
  int fontSize = 0;
  float lineHeight = 0;
  float spacingY = 0;

  float Width() const;
  // Lines times line height plus the spacing between them; 0 for no lines.
  float Height() const;
  // Top of line `index` below the text's top edge.
  float LineTop(size_t index) const { return static_cast<float>(index) * (lineHeight + spacingY); }

  static TextLayout Build(const std::vector<TextRun>& runs, engine::Font& font, int fontSize,
                          float maxWidth, float spacingY);
};

}  // namespace ui
