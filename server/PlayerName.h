#pragma once

#include <string_view>

namespace server {

inline constexpr std::size_t kMaxPlayerNameLength = 12;

// A player's name as the game lets it be entered: at most 12 characters, each a Latin
// letter, a digit, a Hangul compatibility jamo or a Hangul syllable, in valid UTF-8.
bool IsAllowedPlayerName(std::string_view utf8);

}  // namespace server
