#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/MethodTarget.h"
#include "engine/util/Enum.h"

namespace engine {

// How a clip's time runs past its length. Once: the clip stops at its end (holding the
// end pose); Loop: starts again; PingPong: runs back and forth; ClampForever: holds the
// end pose and keeps playing until stopped.
QM_ENUM(AnimationWrapMode, int32_t, Once, Loop, PingPong, ClampForever)

// The property a curve drives on the object at its path.
enum class AnimatedProperty {
  PositionX,
  PositionY,
  PositionZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  RotationX,
  RotationY,
  RotationZ,
  Alpha,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  Active
};

struct AnimationKey {
  float time = 0;
  float value = 0;
};

// Keys in time order. Values between keys are linear; before the first and after the
// last they hold. The active property steps instead: the last key at or before the
// time decides, a value of 0.5 or more meaning active.
struct AnimationCurve {
  std::string path;  // child path from the animated object; "" is the object itself
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<AnimationKey> keys;

  float Evaluate(float time) const;
};

struct AnimationEvent {
  float time = 0;
  std::string method;
  MethodArgument argument;
};

// A clip: curves and events over a length in seconds. Made from JSON:
//
//   { "name": "OpenRight",           optional; the file's base name otherwise
//     "length": 1.5,                 optional; the last key or event time otherwise
//     "wrapMode": "Once",            Once (default), Loop, PingPong, ClampForever
//     "curves": [ { "path": "Door/Left", "property": "position.x",
//                   "keys": [[0, 0], [1.5, -360]] } ],
//     "events": [ { "time": 0.5, "function": "UpdateUser", "int": 3 },
//                 { "time": 1.5, "function": "EndAnimation", "string": "optional text" } ] }
//
// Properties: position.x/y/z, scale.x/y/z, rotation.x/y/z (degrees), alpha,
// color.r/g/b/a, active.
class AnimationClip {
 public:
  AnimationClip(std::string name, float length, AnimationWrapMode wrapMode,
                std::vector<AnimationCurve> curves, std::vector<AnimationEvent> events);

  // None, with the reason in error, for text that is not a valid clip.
  static std::shared_ptr<AnimationClip> Parse(std::string_view json, std::string name,
                                              std::string* error = nullptr);
  static std::shared_ptr<AnimationClip> FromBytes(std::span<const uint8_t> bytes, std::string name,
                                                  std::string* error = nullptr);

  const std::string& Name() const { return m_Name; }
  float Length() const { return m_Length; }
  AnimationWrapMode WrapMode() const { return m_WrapMode; }
  const std::vector<AnimationCurve>& Curves() const { return m_Curves; }
  const std::vector<AnimationEvent>& Events() const { return m_Events; }  // in time order

 private:
  std::string m_Name;
  float m_Length;
  AnimationWrapMode m_WrapMode;
  std::vector<AnimationCurve> m_Curves;
  std::vector<AnimationEvent> m_Events;
};

}  // namespace engine
