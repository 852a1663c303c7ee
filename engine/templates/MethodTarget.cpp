/*
 * Dispatches a call by method name to an object's components and unpacks its argument; a getter
 * asked for another type gives a neutral value instead of throwing.
 */
#include "engine/templates/MethodTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

int32_t MethodArgument::Int() const {
  const int32_t* number = std::get_if<int32_t>(&value);
  return number ? *number : 0;
}

const std::string& MethodArgument::Text() const {
  static const std::string kEmpty;
  const std::string* text = std::get_if<std::string>(&value);
  return text ? *text : kEmpty;
}

bool InvokeOn(GameObject& target, const std::string& method, const MethodArgument& argument) {
  // Taken before the first call, since a handler may destroy the target and still return false;
  // the loop and target.Path() must not run after that.
  const Ref<GameObject> alive(&target);
  for (MethodTarget* receiver : target.GetComponents<MethodTarget>()) {
    if (receiver->InvokeMethod(method, argument)) return true;
    if (!alive) return false;
  }
  Log::Error("no method '" + method + "' on '" + target.Path() + "'");
  return false;
}

}  // namespace engine
