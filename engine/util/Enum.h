#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/util/ForEach.h"

namespace engine {

// Members of an enumeration declared with one of the QM_ENUM macros, in declared order.
template <typename E>
struct EnumTable {
  struct Member {
    E value;
    std::string_view name;
  };
  std::vector<Member> members;
  std::vector<E> values;

  explicit EnumTable(std::initializer_list<Member> list) : members(list) {
    for (const Member& m : members) values.push_back(m.value);
  }
};

// An enumeration declared with QM_ENUM ... (its table is found by argument-dependent
// lookup, so namespace-scope and nested enumerations work alike).
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
  QmEnumTable(static_cast<E*>(nullptr));
};

template <NamedEnum E>
const EnumTable<E>& GetEnumTable() {
  return QmEnumTable(static_cast<E*>(nullptr));
}

// Member name of a value; empty when no member has it.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const auto& m : GetEnumTable<E>().members) {
    if (m.value == value) return m.name;
  }
  return {};
}

template <NamedEnum E>
std::span<const E> EnumValues() {
  return GetEnumTable<E>().values;
}

template <NamedEnum E>
bool EnumIsDefined(E value) {
  return !EnumName(value).empty();
}

template <NamedEnum E>
bool EnumIsDefined(int64_t value) {
  for (E member : EnumValues<E>()) {
    if (static_cast<int64_t>(member) == value) return true;
  }
  return false;
}

template <typename E>
requires std::is_enum_v<E> E EnumFromInt(int64_t value) {
  return static_cast<E>(value);
}

// A member by its exact name, or a number written as decimal text (any value of the
// underlying type, member or not); none otherwise.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text) {
  for (const auto& m : GetEnumTable<E>().members) {
    if (m.name == text) return m.value;
  }
  std::underlying_type_t<E> number{};
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return static_cast<E>(number);
}

// The member of To with the same name as value's member; numbers play no part.
template <NamedEnum To, NamedEnum From>
std::optional<To> EnumConvert(From value) {
  std::string_view name = EnumName(value);
  if (name.empty()) return std::nullopt;
  for (const auto& m : GetEnumTable<To>().members) {
    if (m.name == name) return m.value;
  }
  return std::nullopt;
}

}  // namespace engine

#define QM_ENUM_MEMBER_DECL(Name, member) member,
#define QM_ENUM_MEMBER_ENTRY(Name, member) {Name::member, #member},
#define QM_ENUM_VALUE_DECL(Name, pair) QM_ENUM_VALUE_DECL_I pair
#define QM_ENUM_VALUE_DECL_I(member, value) member = value,
#define QM_ENUM_VALUE_ENTRY(Name, pair) QM_ENUM_VALUE_ENTRY_I(Name, QM_ENUM_UNPAREN pair)
// Its own unwrapper: QM_EXPAND1 is disabled inside the QM_FOR_EACH expansion.
#define QM_ENUM_UNPAREN(...) __VA_ARGS__
#define QM_ENUM_VALUE_ENTRY_I(Name, ...) QM_ENUM_VALUE_ENTRY_II(Name, __VA_ARGS__)
#define QM_ENUM_VALUE_ENTRY_II(Name, member, value) {Name::member, #member},

#define QM_ENUM_TABLE_FUNCTION(prefix, Name, entries)          \
  prefix const ::engine::EnumTable<Name>& QmEnumTable(Name*) { \
    static const ::engine::EnumTable<Name> table{entries};     \
    return table;                                              \
  }

// QM_ENUM(kSOUND, int32_t, BUTTON_CONFIRM, BUTTON_CANCEL) at namespace scope: values from 0.
#define QM_ENUM(Name, Underlying, ...)                                                  \
  enum class Name : Underlying { QM_FOR_EACH(QM_ENUM_MEMBER_DECL, Name, __VA_ARGS__) }; \
  QM_ENUM_TABLE_FUNCTION(inline, Name, QM_FOR_EACH(QM_ENUM_MEMBER_ENTRY, Name, __VA_ARGS__))

// QM_ENUM_VALUES(kLOGIN_TYPE, int32_t, (None, 0), (Guest, 1)) with explicit values.
#define QM_ENUM_VALUES(Name, Underlying, ...)                                          \
  enum class Name : Underlying { QM_FOR_EACH(QM_ENUM_VALUE_DECL, Name, __VA_ARGS__) }; \
  QM_ENUM_TABLE_FUNCTION(inline, Name, QM_FOR_EACH(QM_ENUM_VALUE_ENTRY, Name, __VA_ARGS__))

// The same inside a class (a nested enumeration such as Log::kTYPE).
#define QM_CLASS_ENUM(Name, Underlying, ...)                                            \
  enum class Name : Underlying { QM_FOR_EACH(QM_ENUM_MEMBER_DECL, Name, __VA_ARGS__) }; \
  QM_ENUM_TABLE_FUNCTION(friend, Name, QM_FOR_EACH(QM_ENUM_MEMBER_ENTRY, Name, __VA_ARGS__))

#define QM_CLASS_ENUM_VALUES(Name, Underlying, ...)                                    \
  enum class Name : Underlying { QM_FOR_EACH(QM_ENUM_VALUE_DECL, Name, __VA_ARGS__) }; \
  QM_ENUM_TABLE_FUNCTION(friend, Name, QM_FOR_EACH(QM_ENUM_VALUE_ENTRY, Name, __VA_ARGS__))
