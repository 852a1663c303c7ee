/*
 * Parses JSON text through a SAX handler that counts open objects and arrays and passes the events
 * on to the library's document builder. A handler that returns false stops the parse, so a syntax
 * error and a level past kMaxJsonDepth both end in the same null value.
 */
#include "platform/cloud/BoundedJson.h"

#include <string>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// The library's document builder, refusing to open a level past the bound.
class DepthBoundBuilder {
 public:
  // With exceptions off, the builder answers a syntax error by returning false instead of
  // throwing.
  explicit DepthBoundBuilder(Json& root) : m_Dom(root, /*allow_exceptions=*/false) {}

  bool null() { return m_Dom.null(); }
  bool boolean(bool value) { return m_Dom.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return m_Dom.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return m_Dom.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const std::string& text) {
    return m_Dom.number_float(value, text);
  }
  bool string(std::string& value) { return m_Dom.string(value); }
  bool binary(Json::binary_t& value) { return m_Dom.binary(value); }
  bool start_object(size_t count) { return Enter() && m_Dom.start_object(count); }
  bool key(std::string& name) { return m_Dom.key(name); }
  bool end_object() { return Leave() && m_Dom.end_object(); }
  bool start_array(size_t count) { return Enter() && m_Dom.start_array(count); }
  bool end_array() { return Leave() && m_Dom.end_array(); }
  bool parse_error(size_t position, const std::string& token,
                   const nlohmann::detail::exception& error) {
    return m_Dom.parse_error(position, token, error);
  }

 private:
  // Counts first and compares after: level 128 is accepted, and the 129th opening bracket stops
  // the parse before the builder sees it.
  bool Enter() { return ++m_Depth <= kMaxJsonDepth; }
  bool Leave() {
    --m_Depth;
    return true;
  }

  nlohmann::detail::json_sax_dom_parser<Json> m_Dom;
  size_t m_Depth = 0;
};

}  // namespace

Json ParseBoundedJson(std::string_view text) {
  Json parsed;
  DepthBoundBuilder builder(parsed);
  // A stopped parse can leave parsed half built, so a fresh null goes back in its place.
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) return Json();
  return parsed;
}

}  // namespace platform
