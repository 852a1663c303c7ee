#include "server/PlayerName.h"

#include <cstdint>
#include <optional>

namespace server {
namespace {

// The next code point of a three-byte-at-most UTF-8 sequence; every allowed character
// lies in the basic plane, so longer sequences and malformed bytes are refused.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    length = 1;
    value = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else {
    return std::nullopt;
  }
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  at += length;
  return value;
}

bool IsAllowedCharacter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') ||
         (c >= 0x3131 && c <= 0x314E) || (c >= 0xAC00 && c <= 0xD7A3);
}

}  // namespace

bool IsAllowedPlayerName(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> c = NextCodePoint(utf8, at);
    if (!c || !IsAllowedCharacter(*c) || ++count > kMaxPlayerNameLength) return false;
  }
  return true;
}

}  // namespace server
