/*
 * Reads the variant through get_if, so asking for the wrong kind gives 0 or a shared empty text,
 * not an exception.
 */
#include "engine/media/AnimationEventReceiver.h"

namespace engine {

int32_t AnimationEventArgument::Int() const {
  const int32_t* number = std::get_if<int32_t>(&value);
  return number ? *number : 0;
}

const std::string& AnimationEventArgument::Text() const {
  static const std::string kEmpty;
  const std::string* text = std::get_if<std::string>(&value);
  return text ? *text : kEmpty;
}

}  // namespace engine
