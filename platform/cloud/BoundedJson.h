#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Replies and the stored session come from outside the process; every later copy and dump
// of a document recurses once per level, so nesting deeper than this is refused (the bound
// the engine's reader keeps too).
inline constexpr size_t kMaxJsonDepth = 128;

// JSON null for text that is not one JSON document or nests too deep; never throws.
nlohmann::ordered_json ParseBoundedJson(std::string_view text);

}  // namespace platform
