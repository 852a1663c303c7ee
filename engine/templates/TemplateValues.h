#pragma once

#include "engine/core/Math.h"
#include "engine/json/Json.h"

namespace engine {

// Vectors and colours in templates: arrays of numbers, [x, y], [x, y, z] and
// [r, g, b] or [r, g, b, a] (alpha 1 when left out; [x, y] keeps a vector's z). False, value
// unchanged, for anything else.
bool ReadTemplateValue(const Json& json, Vec2& value);
bool ReadTemplateValue(const Json& json, Vec3& value);
bool ReadTemplateValue(const Json& json, Color& value);

Json WriteTemplateValue(Vec2 value);
Json WriteTemplateValue(Vec3 value);
Json WriteTemplateValue(Color value);

}  // namespace engine
