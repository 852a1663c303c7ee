/*
 * Parses text by feeding parser events to a JsonBuilder, and dumps documents as compact text.
 */
#include "engine/json/Json.h"

#include "engine/json/JsonBuilder.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text) {
  JsonBuilder builder(kMaxJsonDepth);
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
  // Result answers a reference, so without the move the whole document would be copied.
  return std::move(builder.Result());
}

std::string DumpJson(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
