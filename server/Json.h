#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace server {

// Member order is kept: documents and echoes must keep the packet's order.
using Json = nlohmann::ordered_json;

// None for text that is not one JSON document or that nests deeper than maxDepth.
std::optional<Json> ParseLimitedJson(std::string_view text, int maxDepth);

// Compact text; invalid UTF-8 inside strings is replaced rather than thrown on.
std::string DumpJson(const Json& json);

// A member's text; empty when it is missing or not a string.
std::string TextMember(const Json& object, const char* name);

// A member read as an integer from a JSON number or from decimal text.
std::optional<std::int64_t> ReadInteger(const Json& value);

}  // namespace server
