/*
 * Turns parser events into a document. Place puts each value at the root, at the end of the
 * innermost open array, or in the slot that key prepared in the innermost object. Starting a
 * container also pushes it on m_Open, and ending it pops it. A handler that returns false stops
 * the parse.
 */
#include "engine/json/JsonBuilder.h"

#include <utility>

namespace engine {
namespace {

// Objects up to this many members are searched member by member for a repeated key.
constexpr size_t kLinearSearchLimit = 16;

using Members = Json::object_t::Container;

}  // namespace

// The returned pointer stays good while a new container is open: its parent gets no further
// elements until it closes, so the parent's storage does not move.
Json* JsonBuilder::Place(Json value) {
  if (m_Open.empty()) {
    m_Root = std::move(value);
    return &m_Root;
  }
  Json& container = *m_Open.back().container;
  if (container.is_array()) {
    Json::array_t& items = container.get_ref<Json::array_t&>();
    items.push_back(std::move(value));
    return &items.back();
  }
  Json* slot = std::exchange(m_Member, nullptr);
  *slot = std::move(value);
  return slot;
}

// Finds the name's existing slot or appends a new one. The pointer holds only until the next
// member is appended, which may move the storage.
Json* JsonBuilder::MemberSlot(Open& open, std::string& name) {
  Members& members = open.container->get_ref<Json::object_t&>();
  if (members.size() <= kLinearSearchLimit) {
    for (auto& [existing, value] : members) {
      if (existing == name) return &value;
    }
  } else {
    // With 17 members present, the next key builds the index of positions 0 to 16 and then enters
    // itself as 17, the place emplace_back gives it. From then on each new key is added to both,
    // keeping them in step.
    if (open.keys.empty()) {
      for (size_t at = 0; at < members.size(); ++at) open.keys.emplace(members[at].first, at);
    }
    auto [found, added] = open.keys.emplace(name, members.size());
    if (!added) return &members[found->second].second;
  }
  members.emplace_back(std::move(name), nullptr);
  return &members.back().second;
}

// With a bound of 128, the 128th nested container still opens and the 129th is refused.
bool JsonBuilder::Enter(Json* container) {
  if (m_Open.size() >= m_MaxDepth) return false;
  m_Open.push_back({container, {}});
  return true;
}

bool JsonBuilder::null() {
  Place(nullptr);
  return true;
}

bool JsonBuilder::boolean(bool value) {
  Place(value);
  return true;
}

bool JsonBuilder::number_integer(Json::number_integer_t value) {
  Place(value);
  return true;
}

bool JsonBuilder::number_unsigned(Json::number_unsigned_t value) {
  Place(value);
  return true;
}

bool JsonBuilder::number_float(Json::number_float_t value, const std::string&) {
  Place(value);
  return true;
}

bool JsonBuilder::string(std::string& value) {
  Place(std::move(value));
  return true;
}

bool JsonBuilder::binary(Json::binary_t& value) {
  Place(Json::binary(std::move(value)));
  return true;
}

bool JsonBuilder::start_object(size_t) {
  return Enter(Place(Json::object()));
}

bool JsonBuilder::key(std::string& name) {
  Json* slot = MemberSlot(m_Open.back(), name);
  *slot = nullptr;  // a repeated key takes the later value
  m_Member = slot;
  return true;
}

bool JsonBuilder::end_object() {
  m_Open.pop_back();
  return true;
}

bool JsonBuilder::start_array(size_t) {
  return Enter(Place(Json::array()));
}

bool JsonBuilder::end_array() {
  m_Open.pop_back();
  return true;
}

bool JsonBuilder::parse_error(size_t, const std::string&, const nlohmann::detail::exception&) {
  return false;
}

}  // namespace engine
