/*
 * Turns the JSON text of a clip into an AnimationClip and evaluates its curves. FromBytes views
 * its bytes as text and calls Parse, which reads curves, events, wrap mode and length in turn and
 * returns null at the first check that fails. The readers report through Fail, and the half-filled
 * lists stay local to Parse. Keys are put in time order while loading, which Evaluate depends on.
 */
#include "engine/media/AnimationClip.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/json/Json.h"

namespace engine {
namespace {

// A new property needs a larger array size here and its own case in the pose code's Apply, which
// treats whatever it does not list as a colour channel.
constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 15> kPropertyNames{{
    {"position.x", AnimatedProperty::PositionX},
    {"position.y", AnimatedProperty::PositionY},
    {"position.z", AnimatedProperty::PositionZ},
    {"scale.x", AnimatedProperty::ScaleX},
    {"scale.y", AnimatedProperty::ScaleY},
    {"scale.z", AnimatedProperty::ScaleZ},
    {"rotation.x", AnimatedProperty::RotationX},
    {"rotation.y", AnimatedProperty::RotationY},
    {"rotation.z", AnimatedProperty::RotationZ},
    {"alpha", AnimatedProperty::Alpha},
    {"color.r", AnimatedProperty::ColorR},
    {"color.g", AnimatedProperty::ColorG},
    {"color.b", AnimatedProperty::ColorB},
    {"color.a", AnimatedProperty::ColorA},
    {"active", AnimatedProperty::Active},
}};

std::optional<AnimatedProperty> ParseProperty(std::string_view name) {
  for (const auto& [text, property] : kPropertyNames) {
    if (text == name) return property;
  }
  return std::nullopt;
}

// The constant false lets a bool reader report and leave in one statement; without an error string
// the message is dropped.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

bool ReadKeys(const Json& json, AnimationCurve& curve, std::string* error) {
  // At least one key is required because LastTime calls back() on the keys of each curve.
  if (!json.is_array() || json.empty()) return Fail(error, "curve without keys");
  for (const Json& key : json) {
    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
      return Fail(error, "a key is not [time, value]");
    }
    curve.keys.push_back({key[0].get<float>(), key[1].get<float>()});
  }
  // The text may list keys in any order. Stability keeps keys of equal time as listed, which
  // allows jumps: with [0, 0], [1, 0], [1, 5], [2, 5] the value is 0 just before time 1 and 5 at
  // it.
  std::stable_sort(curve.keys.begin(), curve.keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  return true;
}

bool ReadCurves(const Json& json, std::vector<AnimationCurve>& curves, std::string* error) {
  if (!json.is_array()) return Fail(error, "\"curves\" is not a list");
  for (const Json& item : json) {
    if (!item.is_object()) return Fail(error, "a curve is not an object");
    AnimationCurve curve;
    curve.path = item.value("path", "");
    const std::string name = item.value("property", "");
    const auto property = ParseProperty(name);
    if (!property) return Fail(error, "unknown property \"" + name + "\"");
    curve.property = *property;
    // Missing keys become a null value, which ReadKeys refuses because it is not an array.
    if (!ReadKeys(item.value("keys", Json()), curve, error)) return false;
    curves.push_back(std::move(curve));
  }
  return true;
}

bool ReadEvents(const Json& json, std::vector<AnimationEvent>& events, std::string* error) {
  if (!json.is_array()) return Fail(error, "\"events\" is not a list");
  for (const Json& item : json) {
    if (!item.is_object() || !item.contains("time") || !item["time"].is_number()) {
      return Fail(error, "an event has no time");
    }
    AnimationEvent event;
    event.time = item["time"].get<float>();
    event.method = item.value("function", "");
    if (event.method.empty()) return Fail(error, "an event has no function");
    // The integer wins when both are given. A value of the wrong type is no error: 3.5 for "int"
    // is passed over, and without a text the event carries no argument.
    if (item.contains("int") && item["int"].is_number_integer()) {
      event.argument.value = item["int"].get<int32_t>();
    } else if (item.contains("string") && item["string"].is_string()) {
      event.argument.value = item["string"].get<std::string>();
    }
    events.push_back(std::move(event));
  }
  return true;
}

float LastTime(const std::vector<AnimationCurve>& curves,
               const std::vector<AnimationEvent>& events) {
  // Starting at 0 gives a clip without curves and events length 0. With a last key at 1.5 and an
  // event at 2 the result is 2.
  float last = 0;
  for (const AnimationCurve& c : curves) last = std::max(last, c.keys.back().time);
  for (const AnimationEvent& e : events) last = std::max(last, e.time);
  return last;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (property == AnimatedProperty::Active) {
    // The first value also holds before its key: with [1, 1] and [2, 0], times 0 and 1.9 give 1
    // and time 2 gives 0.
    float value = keys.front().value;
    for (const AnimationKey& key : keys) {
      if (key.time > time) break;
      value = key.value;
    }
    return value;
  }
  // These two tests leave only times strictly between the first and last key, so the search below
  // finds a key that has one before it.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const AnimationKey& key) { return t < key.time; });
  const AnimationKey& b = *next;
  const AnimationKey& a = *(next - 1);
  const float span = b.time - a.time;
  // With keys [0, 0] and [1.5, -360], time 0.5 is a third of the span and gives -120.
  return span <= 0 ? b.value : a.value + (b.value - a.value) * ((time - a.time) / span);
}

AnimationClip::AnimationClip(std::string name, float length, AnimationWrapMode wrapMode,
                             std::vector<AnimationCurve> curves, std::vector<AnimationEvent> events)
    : m_Name(std::move(name)),
      m_Length(length),
      m_WrapMode(wrapMode),
      m_Curves(std::move(curves)),
      m_Events(std::move(events)) {
  // Events of equal time keep their listed order. Curves are not sorted here, so a caller that
  // bypasses Parse must pass keys already in time order.
  std::stable_sort(
      m_Events.begin(), m_Events.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view json, std::string name,
                                                    std::string* error) {
  const std::optional<Json> root = ParseJson(json);
  if (!root || !root->is_object()) {
    Fail(error, "not a JSON object");
    return nullptr;
  }
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;
  if (!ReadCurves(root->value("curves", Json::array()), curves, error)) return nullptr;
  if (!ReadEvents(root->value("events", Json::array()), events, error)) return nullptr;

  const std::string wrapName = root->value("wrapMode", "Once");
  const auto wrapMode = EnumParse<AnimationWrapMode>(wrapName);
  if (!wrapMode || !EnumIsDefined(*wrapMode)) {
    Fail(error, "unknown wrap mode \"" + wrapName + "\"");
    return nullptr;
  }
  const Json& lengthJson = root->value("length", Json());
  // A length that is not a number counts as absent. A given one is not compared with the keys, so
  // it may end before or after them.
  const float length = lengthJson.is_number() ? lengthJson.get<float>() : LastTime(curves, events);
  if (length < 0) {
    Fail(error, "negative length");
    return nullptr;
  }
  if (root->contains("name") && (*root)["name"].is_string()) name = (*root)["name"];
  return std::make_shared<AnimationClip>(std::move(name), length, *wrapMode, std::move(curves),
                                         std::move(events));
}

std::shared_ptr<AnimationClip> AnimationClip::FromBytes(std::span<const uint8_t> bytes,
                                                        std::string name, std::string* error) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return Parse(text, std::move(name), error);
}

}  // namespace engine
