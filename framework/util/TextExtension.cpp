/*
 * Small text helpers that keep no state between calls: path tails, character-class checks and
 * comma grouping of integers. The check for letters of every script first decodes UTF-8 into code
 * points, then asks glibc's C.UTF-8 locale about each one. The ASCII check and the grouping work
 * directly on characters and do without that locale.
 */
#include "framework/util/TextExtension.h"

#include <charconv>
#include <clocale>
#include <cwctype>
#include <optional>
#include <vector>

namespace Quillmark {
namespace {

std::string AfterLast(std::string_view text, char separator) {
  const size_t at = text.rfind(separator);
  // A text ending in the separator gives an empty result: "a/b/" has nothing after its last slash.
  return std::string(at == std::string_view::npos ? text : text.substr(at + 1));
}

// Code points of UTF-8 text; none when the text is not well-formed.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the sequence length: 0xE0 >> 4 is 14, so three bytes. A
    // stray continuation byte such as 0x80 matches no case and gives 0.
    const size_t length = lead < 0x80         ? 1
                          : (lead >> 5) == 6  ? 2
                          : (lead >> 4) == 14 ? 3
                          : (lead >> 3) == 30 ? 4
                                              : 0;
    // Checking the whole sequence against the end here lets the inner loop read its bytes without
    // a bounds test.
    if (length == 0 || i + length > text.size()) return std::nullopt;
    // The mask strips the length bits. For C3 A9, 0x7F >> 2 is 0x1F, which leaves 3; then 3 << 6 |
    // 0x29 gives 0xE9.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 2) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

// Enclosing marks are in glibc's combining class but are neither kind of mark accepted.
bool IsEnclosingMark(char32_t c) {
  return (c >= 0x0488 && c <= 0x0489) || c == 0x1ABE || (c >= 0x20DD && c <= 0x20E0) ||
         (c >= 0x20E2 && c <= 0x20E4) || (c >= 0xA670 && c <= 0xA672);
}

locale_t Utf8Locale() {
  // Made once on first use and kept for the life of the process. It is null when the system lacks
  // this locale, so both classifiers below test for that.
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return utf8;
}

// Non-spacing and spacing combining marks of every script (Devanagari vowel signs and
// virama, Thai vowel and tone marks ...), from glibc's combining class.
bool IsCombiningMark(char32_t c) {
  static const wctype_t combining = Utf8Locale() ? wctype_l("combining", Utf8Locale()) : 0;
  if (!combining) return false;
  return iswctype_l(static_cast<wint_t>(c), combining, Utf8Locale()) != 0 && !IsEnclosingMark(c);
}

// glibc's C.UTF-8 classes know letters and digits of every script.
bool IsLetterOrDigit(char32_t c) {
  if (!Utf8Locale()) return c < 0x80 && std::isalnum(static_cast<int>(c));
  return iswalnum_l(static_cast<wint_t>(c), Utf8Locale()) != 0;
}

}  // namespace

std::string TextExtension::AppendLastSlash(std::string_view text) {
  if (text.empty()) return {};
  if (text.back() == '/') return std::string(text);
  return std::string(text) + "/";
}

std::string TextExtension::LastOfSlashString(std::string_view text) {
  return AfterLast(text, '/');
}

std::string TextExtension::LastOfBackSlashString(std::string_view text) {
  return AfterLast(text, '\\');
}

bool TextExtension::IsEnglishAndNumber(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80 || !std::isalnum(u)) return false;
  }
  return true;
}

bool TextExtension::IsUnicodeCategory(std::string_view text) {
  std::optional<std::vector<char32_t>> points = DecodeUtf8(text);
  if (!points) return false;
  for (char32_t c : *points) {
    if (!IsLetterOrDigit(c) && !IsCombiningMark(c)) return false;
  }
  return true;
}

std::string TextExtension::ParseToCashFormat(int64_t value) {
  // Adding 1 before negating keeps the smallest int64_t from overflowing: the negation gives the
  // largest int64_t, and the unsigned 1 takes it to 9223372036854775808.
  const std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ULL : value);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in when the digits left, this one included, are a multiple of three: for
    // "1234567" at i = 1 and i = 4.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

std::string TextExtension::ParseToCashFormat(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed, so "12a", " 12", "+12" and numbers beyond int64_t come back
  // as they were.
  if (text.empty() || error != std::errc() || ptr != end) return std::string(text);
  return ParseToCashFormat(value);
}

void TextExtension::Clear(std::ostringstream& builder) {
  // Replacing the text leaves the error flags alone, and clear() resets only the flags, so reuse
  // needs both.
  builder.str({});
  builder.clear();
}

}  // namespace Quillmark
