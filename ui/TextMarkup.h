#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"

namespace ui {

// A stretch of text with one colour and style.
struct TextRun {
  std::string text;
  std::optional<engine::Color> color;  // none: the label's own colour
  engine::TextStyle style;
  bool operator==(const TextRun&) const = default;
};

// Parses the label tags once into runs: "[RRGGBB]" and "[RRGGBBAA]" push a colour
// ("[RRGGBB]" keeps the current alpha), "[-]" pops back to the previous colour,
// "[b]" "[i]" "[u]" "[s]" turn bold, italic, underline and strike-through on and
// "[/b]" "[/i]" "[/u]" "[/s]" off. Any other bracket text is shown as written. With
// `parseTags` false the whole text is one plain run.
std::vector<TextRun> ParseMarkup(std::string_view text, bool parseTags = true);

// The text without its tags.
std::string StripMarkup(std::string_view text);

}  // namespace ui
