#include "server/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

namespace server {
namespace {

// Builds the document from parser events. The ordered object's own insert looks for the key
// first, which makes parsing quadratic in the member count; here each open object keeps a hash
// index of its keys, and new members go straight to the end. A repeated key replaces the value
// in its first place, as the library's parser does.
class LinearBuilder : public nlohmann::json_sax<Json> {
 public:
  explicit LinearBuilder(int maxDepth) : m_MaxDepth(maxDepth) {}

  Json Take() { return std::move(m_Root); }

  bool null() override { return Put(Json()); }
  bool boolean(bool value) override { return Put(Json(value)); }
  bool number_integer(number_integer_t value) override { return Put(Json(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Put(Json(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Put(Json(value)); }
  bool string(string_t& value) override { return Put(Json(std::move(value))); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    Level& level = m_Open.back();
    auto& members = level.container->get_ref<Json::object_t&>();
    const auto [found, added] = level.keys.try_emplace(name, members.size());
    if (added) members.Container::emplace_back(std::move(name), Json());
    level.slot = &(members.begin() + static_cast<std::ptrdiff_t>(found->second))->second;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  struct Level {
    Json* container;
    std::unordered_map<std::string, std::size_t> keys;
    Json* slot = nullptr;  // the member the next value fills
  };

  // Where the next value goes; a child stays put while it is open because its parent only
  // grows again after the child has closed.
  Json* Target() {
    if (m_Open.empty()) return &m_Root;
    Level& level = m_Open.back();
    if (level.container->is_array()) {
      level.container->get_ref<Json::array_t&>().emplace_back();
      return &level.container->back();
    }
    return level.slot;
  }

  bool Put(Json value) {
    *Target() = std::move(value);
    return true;
  }

  bool Open(Json empty) {
    if (static_cast<int>(m_Open.size()) >= m_MaxDepth) return false;
    Json* target = Target();
    *target = std::move(empty);
    m_Open.push_back(Level{target, {}});
    return true;
  }

  bool Close() {
    m_Open.pop_back();
    return true;
  }

  int m_MaxDepth;
  Json m_Root;
  std::vector<Level> m_Open;
};

// The integral part of a double when it fits, so 1e300 or NaN is no number rather than a cast
// with undefined behaviour.
std::optional<std::int64_t> FromDouble(double value) {
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!std::isfinite(value) || value >= kLimit || value < -kLimit) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

}  // namespace

std::optional<Json> ParseLimitedJson(std::string_view text, int maxDepth) {
  LinearBuilder builder(maxDepth);
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
  return builder.Take();
}

std::string DumpJson(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string TextMember(const Json& object, const char* name) {
  if (!object.is_object()) return {};
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<std::int64_t> ReadInteger(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) return FromDouble(value.get<double>());
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace server
