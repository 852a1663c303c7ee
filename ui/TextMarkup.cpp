/*
 * Splits label text into runs of one colour and style in a single pass from left to right.
 * Characters gather in a pending buffer, and a recognised tag flushes it under the old look before
 * changing the colour stack or the style. Stripping uses the same parse, so it removes just the
 * tags that parsing recognises.
 */
#include "ui/TextMarkup.h"

#include <cctype>

namespace ui {
namespace {

// Takes digits in either case: "fF" gives 15 * 16 + 15 = 255. A character that is not a hex digit
// gives no value.
std::optional<int> HexByte(std::string_view two) {
  int value = 0;
  for (char c : two) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 16 +
            (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
  }
  return value;
}

// "RRGGBB" or "RRGGBBAA"; alpha stays `alpha` for the six-digit form.
std::optional<engine::Color> ParseColor(std::string_view digits, float alpha) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  float channels[4] = {0, 0, 0, alpha};
  for (size_t i = 0; i < digits.size() / 2; ++i) {
    std::optional<int> byte = HexByte(digits.substr(i * 2, 2));
    if (!byte) return std::nullopt;
    channels[i] = static_cast<float>(*byte) / 255.0f;
  }
  return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

// The pointer leads into the style passed in, so writing through it changes that object; null
// means the letter is no style tag.
bool* StyleFlag(engine::TextStyle& style, char letter) {
  switch (letter) {
    case 'b':
      return &style.bold;
    case 'i':
      return &style.italic;
    case 'u':
      return &style.underline;
    case 's':
      return &style.strike;
    default:
      return nullptr;
  }
}

// Meant for one text per instance: Parse moves the runs out but does not reset the colours or
// style.
class MarkupParser {
 public:
  std::vector<TextRun> Parse(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
      if (text[i] == '[') {
        const size_t close = text.find(']', i);
        if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      // When no tag matches, only this one character is taken, so a tag further on is still found:
      // "[x[b]" shows "[x" and then turns bold on.
      m_Pending += text[i++];
    }
    Flush();
    return std::move(m_Runs);
  }

 private:
  // True when `tag` (the text between the brackets) is one of the label tags.
  bool ApplyTag(std::string_view tag) {
    if (tag == "-") {
      Flush();
      // A "[-]" with no colour left to pop is still consumed as a tag and changes no colour.
      if (!m_Colors.empty()) m_Colors.pop_back();
      return true;
    }
    const bool closing = tag.size() == 2 && tag[0] == '/';
    if (tag.size() == 1 || closing) {
      // The change is made on a copy because Flush must still store the pending text with the old
      // style.
      engine::TextStyle next = m_Style;
      bool* flag = StyleFlag(next, tag.back());
      if (!flag) return false;
      Flush();
      *flag = !closing;
      m_Style = next;
      return true;
    }
    // After "[FF000080]", the tag "[00FF00]" gives green with alpha 128/255.
    const float alpha = m_Colors.empty() ? 1.0f : m_Colors.back().a;
    if (std::optional<engine::Color> color = ParseColor(tag, alpha)) {
      Flush();
      m_Colors.push_back(*color);
      return true;
    }
    return false;
  }

  void Flush() {
    // Adjacent tags have no text between them and so leave no empty runs.
    if (m_Pending.empty()) return;
    std::optional<engine::Color> color;
    if (!m_Colors.empty()) color = m_Colors.back();
    m_Runs.push_back({std::move(m_Pending), color, m_Style});
    // A moved-from string has an unspecified value, so it is cleared before reuse.
    m_Pending.clear();
  }

  std::vector<TextRun> m_Runs;
  std::vector<engine::Color> m_Colors;
  engine::TextStyle m_Style;
  std::string m_Pending;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, bool parseTags) {
  if (!parseTags) {
    // Empty text gives no runs, just as it does when tags are parsed.
    if (text.empty()) return {};
    return {TextRun{std::string(text), std::nullopt, {}}};
  }
  return MarkupParser().Parse(text);
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  for (const TextRun& run : ParseMarkup(text)) plain += run.text;
  return plain;
}

}  // namespace ui
