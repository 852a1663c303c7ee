#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// The optional argument an animation event carries: none, an integer or a text.
struct AnimationEventArgument {
  std::variant<std::monostate, int32_t, std::string> value;

  bool HasValue() const { return !std::holds_alternative<std::monostate>(value); }
  // 0 unless the argument is an integer.
  int32_t Int() const;
  // Empty unless the argument is a text.
  const std::string& Text() const;
};

// Animation events call a method by name on the components of the animated object.
// A component that has such methods implements this beside Component and answers the
// names it knows:
//
//   bool OnAnimationEvent(const std::string& method,
//                         const engine::AnimationEventArgument& argument) override {
//     if (method == "UpdateUser") return UpdateUser(argument.Int()), true;
//     if (method == "EndAnimation") return EndAnimation(), true;
//     return false;
//   }
//
// Every receiver on the object is asked, in component order; an event that none of them
// knows is logged.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;

  // True when this component has a method of that name (and ran it).
  virtual bool OnAnimationEvent(const std::string& method,
                                const AnimationEventArgument& argument) = 0;
};

}  // namespace engine
