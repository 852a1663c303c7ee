#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Member order is kept: packets and lists depend on it.
using Json = nlohmann::ordered_json;

// None for text that is not one JSON document; never throws.
std::optional<Json> ParseJson(std::string_view text);

// Compact text. Invalid UTF-8 inside strings is replaced rather than thrown on.
std::string DumpJson(const Json& json);

}  // namespace engine
