#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

class GameObject;

// The optional argument a call by name carries: none, an integer or a text.
struct MethodArgument {
  std::variant<std::monostate, int32_t, std::string> value;

  bool HasValue() const { return !std::holds_alternative<std::monostate>(value); }
  // 0 unless the argument is an integer.
  int32_t Int() const;
  // Empty unless the argument is a text.
  const std::string& Text() const;
};

// Components that bindings call by method name: a button's tap handlers and the handlers
// bound in a template (a target object and a method name), and animation events. A
// component that has such methods implements this beside Component and answers the
// names it knows:
//
//   bool InvokeMethod(const std::string& method,
//                     const engine::MethodArgument& argument) override {
//     if (method == "UpdateUser") return UpdateUser(argument.Int()), true;
//     if (method == "OnBtnClose") return OnBtnClose(), true;
//     return false;
//   }
class MethodTarget {
 public:
  virtual ~MethodTarget() = default;

  // True when this component has a method of that name (and ran it).
  virtual bool InvokeMethod(const std::string& method, const MethodArgument& argument) = 0;
};

// Calls `method` on the MethodTarget components of `target`, in component order, up to
// the first that has it; false (and logged) when none has it. A call may destroy the
// target; the rest are not asked then.
bool InvokeOn(GameObject& target, const std::string& method, const MethodArgument& argument = {});

}  // namespace engine
