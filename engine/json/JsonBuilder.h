#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

// SAX handler that builds a document in time linear in its size: members are appended to
// their object without the ordered object's linear key search, and only an object that
// grows large gets a hash index to find repeated keys. Refuses nesting past the bound.
class JsonBuilder {
 public:
  explicit JsonBuilder(size_t maxDepth) : m_MaxDepth(maxDepth) {}

  Json& Result() { return m_Root; }

  bool null();
  bool boolean(bool value);
  bool number_integer(Json::number_integer_t value);
  bool number_unsigned(Json::number_unsigned_t value);
  bool number_float(Json::number_float_t value, const std::string& text);
  bool string(std::string& value);
  bool binary(Json::binary_t& value);
  bool start_object(size_t count);
  bool key(std::string& name);
  bool end_object();
  bool start_array(size_t count);
  bool end_array();
  bool parse_error(size_t position, const std::string& token, const nlohmann::detail::exception&);

 private:
  struct Open {
    Json* container;
    std::unordered_map<std::string, size_t> keys;  // filled once the object is large
  };

  Json* Place(Json value);
  Json* MemberSlot(Open& open, std::string& name);
  bool Enter(Json* container);

  size_t m_MaxDepth;
  Json m_Root;
  std::vector<Open> m_Open;
  Json* m_Member = nullptr;  // the slot the next value of the innermost object goes to
};

}  // namespace engine
