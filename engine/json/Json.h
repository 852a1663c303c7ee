#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Member order is kept: packets and lists depend on it.
using Json = nlohmann::ordered_json;

// Deepest nesting of arrays and objects any JSON read from outside may have: every later
// copy, comparison and dump of a document recurses once per level.
inline constexpr size_t kMaxJsonDepth = 128;

// None for text that is not one JSON document, or that nests deeper than kMaxJsonDepth;
// never throws. Linear in the text's length; a repeated member keeps its first place and
// takes the last value.
std::optional<Json> ParseJson(std::string_view text);

// Compact text. Invalid UTF-8 inside strings is replaced rather than thrown on.
std::string DumpJson(const Json& json);

}  // namespace engine
