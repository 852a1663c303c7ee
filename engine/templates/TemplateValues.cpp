/*
 * Converts vectors and colours to and from JSON number arrays. Each reader first fills an array
 * with what left-out trailing numbers should become, and ReadNumbers overwrites the ones given.
 */
#include "engine/templates/TemplateValues.h"

#include <array>

#include "engine/json/Record.h"

namespace engine {
namespace {

// Reads between minCount and N numbers; numbers as decimal text are taken, like records.
template <size_t N>
bool ReadNumbers(const Json& json, size_t minCount, std::array<float, N>& out) {
  if (!json.is_array() || json.size() < minCount || json.size() > N) return false;
  // Read into a copy, so an element that fails halfway leaves out untouched; slots past the JSON's
  // size keep what the caller put there.
  std::array<float, N> read = out;
  for (size_t i = 0; i < json.size(); ++i) {
    if (!record_detail::ReadFloating(json[i], read[i])) return false;
  }
  out = read;
  return true;
}

}  // namespace

bool ReadTemplateValue(const Json& json, Vec2& value) {
  std::array<float, 2> v{value.x, value.y};
  if (!ReadNumbers(json, 2, v)) return false;
  value = {v[0], v[1]};
  return true;
}

bool ReadTemplateValue(const Json& json, Vec3& value) {
  std::array<float, 3> v{value.x, value.y, value.z};  // [x, y] keeps z
  if (!ReadNumbers(json, 2, v)) return false;
  value = {v[0], v[1], v[2]};
  return true;
}

bool ReadTemplateValue(const Json& json, Color& value) {
  // Not seeded from value, unlike the vectors: [1, 0, 0] gives alpha 1 even over a
  // half-transparent colour.
  std::array<float, 4> v{0, 0, 0, 1};
  if (!ReadNumbers(json, 3, v)) return false;
  value = {v[0], v[1], v[2], v[3]};
  return true;
}

Json WriteTemplateValue(Vec2 value) {
  return Json::array({value.x, value.y});
}
Json WriteTemplateValue(Vec3 value) {
  return Json::array({value.x, value.y, value.z});
}
Json WriteTemplateValue(Color value) {
  return Json::array({value.r, value.g, value.b, value.a});
}

}  // namespace engine
