#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/util/Enum.h"

namespace Quillmark {

// A value of any named enumeration, as screens receive it: its member name carries the
// meaning, its number none.
struct EnumMessage {
  std::string name;
  int64_t value = 0;

  template <engine::NamedEnum E>
  EnumMessage(E member)  // NOLINT: any enumeration value is a message
      : name(engine::EnumName(member)), value(static_cast<int64_t>(member)) {}
};

// Conversions by which every screen receives its messages.
class EnumExtension {
 public:
  // The member of T with the same member name as the value's; none when T has no such
  // member (a sender's fault: the receiver then ignores the message).
  template <engine::NamedEnum T, engine::NamedEnum From>
  static std::optional<T> Parse(From value) {
    return engine::EnumConvert<T>(value);
  }
  template <engine::NamedEnum T>
  static std::optional<T> Parse(const EnumMessage& message) {
    if (message.name.empty()) return std::nullopt;
    for (const auto& member : engine::GetEnumTable<T>().members) {
      if (member.name == message.name) return member.value;
    }
    return std::nullopt;
  }
  // The T whose underlying value is the integer.
  template <engine::NamedEnum T>
  static T Parse(int64_t value) {
    return static_cast<T>(value);
  }
  // The member named by the text, or the value of a number written as text.
  template <engine::NamedEnum T>
  static std::optional<T> Parse(std::string_view text) {
    return engine::EnumParse<T>(text);
  }

  template <engine::NamedEnum T>
  static bool IsDefined(int64_t value) {
    return engine::EnumIsDefined<T>(value);
  }
  template <engine::NamedEnum T>
  static bool IsDefined(T value) {
    return engine::EnumIsDefined(value);
  }
};

}  // namespace Quillmark
