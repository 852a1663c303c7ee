#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/util/ForEach.h"

// QM_RECORD(Type, FIELD1, FIELD2 ...) inside a struct declares its JSON fields once:
//
//   struct ItemData {
//     int32_t ITEM_CODE = -1;
//     std::string NAME;
//     QM_RECORD(ItemData, ITEM_CODE, NAME)
//   };
//
// and gives `static Type FromJson(const Json&)` (missing members keep their initial
// values), `void Overlay(const Json&)` (only members present change) and
// `Json ToJson() const` (every field, in declared order). Reading never throws:
//   - a member of the wrong type is absent (the field keeps its value; logged);
//   - JSON null puts the value a default-made Type has;
//   - numbers given as decimal text are read into number fields; a fraction given to
//     an integer field is truncated; a number out of the field's range is wrong type;
//   - in arrays and maps, elements of the wrong type are skipped (logged).
// Field types: bool, int32_t, int64_t, uint32_t, float, double, std::string, any
// enumeration (as its integer), nested records, engine::Json (kept as is), and
// std::vector, std::map<std::string, T>, std::map<int64_t, T> of these.
#define QM_RECORD_FIELD_VISIT(Type, field) visit(#field, &Type::field);
#define QM_RECORD(Type, ...)                                    \
  template <typename Visit>                                     \
  static void QmVisitRecordFields(Visit&& visit) {              \
    QM_FOR_EACH(QM_RECORD_FIELD_VISIT, Type, __VA_ARGS__)       \
  }                                                             \
  static Type FromJson(const ::engine::Json& json) {            \
    Type record{};                                              \
    record.Overlay(json);                                       \
    return record;                                              \
  }                                                             \
  void Overlay(const ::engine::Json& json) {                    \
    ::engine::record_detail::OverlayRecord(*this, json, #Type); \
  }                                                             \
  ::engine::Json ToJson() const {                               \
    return ::engine::record_detail::RecordToJson(*this);        \
  }

namespace engine {

template <typename T>
concept Record = requires(T& record, const T& constRecord, const Json& json) {
  { T::FromJson(json) } -> std::same_as<T>;
  record.Overlay(json);
  { constRecord.ToJson() } -> std::same_as<Json>;
};

namespace record_detail {

// Where a value is read, for log lines ("ItemData.ITEM_CODE").
struct FieldPath {
  std::string_view type;
  std::string_view field;
};

void LogWrongType(const FieldPath& where, const Json& value);
void LogSkippedElement(const FieldPath& where, std::string_view key, const Json& value);

template <std::floating_point F>
bool ParseDecimal(std::string_view text, F& out) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || ptr != end) return false;
  out = static_cast<F>(value);
  return true;
}

// A finite double truncated towards zero, when the result fits in I.
template <std::integral I>
bool TruncateInto(double value, I& out) {
  if (!std::isfinite(value)) return false;
  constexpr double kLow = static_cast<double>(std::numeric_limits<I>::min());
  constexpr double kHigh = std::is_signed_v<I>
                               ? -kLow
                               : 2.0 * static_cast<double>(std::numeric_limits<I>::max() / 2 + 1);
  double truncated = std::trunc(value);
  if (truncated < kLow || truncated >= kHigh) return false;
  out = static_cast<I>(truncated);
  return true;
}

template <std::integral I>
bool FitInto(const Json& json, I& out) {
  if (json.is_number_unsigned()) {
    uint64_t value = json.get<uint64_t>();
    if (value > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
    out = static_cast<I>(value);
    return true;
  }
  int64_t value = json.get<int64_t>();
  if (!std::in_range<I>(value)) return false;
  out = static_cast<I>(value);
  return true;
}

template <std::integral I>
bool ParseInteger(std::string_view text, I& out) {
  I value{};
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (!text.empty() && error == std::errc() && ptr == end) {
    out = value;
    return true;
  }
  double decimal = 0;
  return ParseDecimal(text, decimal) && TruncateInto(decimal, out);
}

template <std::integral I>
bool ReadInteger(const Json& json, I& out) {
  if (json.is_number_integer()) return FitInto(json, out);
  if (json.is_number_float()) return TruncateInto(json.get<double>(), out);
  if (json.is_string()) return ParseInteger(json.get_ref<const std::string&>(), out);
  return false;
}

// Not-a-number and infinite values (decimal text such as "nan", or a number too large for
// F) read as 0, so no record carries them into arithmetic.
template <std::floating_point F>
bool ReadFloating(const Json& json, F& out) {
  bool read = false;
  if (json.is_number()) {
    out = static_cast<F>(json.get<double>());
    read = true;
  } else if (json.is_string()) {
    read = ParseDecimal(json.get_ref<const std::string&>(), out);
  }
  if (read && !std::isfinite(out)) out = 0;
  return read;
}

// Each ReadValue reads json into value and answers true, or answers false and leaves
// value as it was when the JSON has the wrong type.
inline bool ReadValue(const Json& json, bool& value, const FieldPath&) {
  if (!json.is_boolean()) return false;
  value = json.get<bool>();
  return true;
}
template <typename I>
requires std::integral<I> &&
    (!std::same_as<I, bool>)bool ReadValue(const Json& json, I& value, const FieldPath&) {
  return ReadInteger(json, value);
}
template <std::floating_point F>
bool ReadValue(const Json& json, F& value, const FieldPath&) {
  return ReadFloating(json, value);
}
inline bool ReadValue(const Json& json, std::string& value, const FieldPath&) {
  if (!json.is_string()) return false;
  value = json.get<std::string>();
  return true;
}
inline bool ReadValue(const Json& json, Json& value, const FieldPath&) {
  value = json;
  return true;
}
template <typename E>
requires std::is_enum_v<E>
bool ReadValue(const Json& json, E& value, const FieldPath&) {
  std::underlying_type_t<E> raw{};
  if (!ReadInteger(json, raw)) return false;
  value = static_cast<E>(raw);
  return true;
}
template <Record R>
bool ReadValue(const Json& json, R& value, const FieldPath&) {
  if (!json.is_object()) return false;
  value.Overlay(json);
  return true;
}
template <typename T>
bool ReadValue(const Json& json, std::vector<T>& value, const FieldPath& where);
template <typename T>
bool ReadValue(const Json& json, std::map<std::string, T>& value, const FieldPath& where);
template <typename T>
bool ReadValue(const Json& json, std::map<int64_t, T>& value, const FieldPath& where);

// An element of an array or map: a fresh value, so records read as FromJson.
template <typename T>
bool ReadElement(const Json& json, T& element, const FieldPath& where, std::string_view key) {
  element = T{};
  if (ReadValue(json, element, where)) return true;
  LogSkippedElement(where, key, json);
  return false;
}

template <typename T>
bool ReadValue(const Json& json, std::vector<T>& value, const FieldPath& where) {
  if (!json.is_array()) return false;
  std::vector<T> read;
  read.reserve(json.size());
  T element{};
  for (size_t i = 0; i < json.size(); ++i) {
    if (ReadElement(json[i], element, where, std::to_string(i))) read.push_back(std::move(element));
  }
  value = std::move(read);
  return true;
}
template <typename T>
bool ReadValue(const Json& json, std::map<std::string, T>& value, const FieldPath& where) {
  if (!json.is_object()) return false;
  std::map<std::string, T> read;
  T element{};
  for (const auto& [key, item] : json.items()) {
    if (ReadElement(item, element, where, key)) read.emplace(key, std::move(element));
  }
  value = std::move(read);
  return true;
}
template <typename T>
bool ReadValue(const Json& json, std::map<int64_t, T>& value, const FieldPath& where) {
  if (!json.is_object()) return false;
  std::map<int64_t, T> read;
  T element{};
  for (const auto& [key, item] : json.items()) {
    int64_t number = 0;
    auto [ptr, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (key.empty() || error != std::errc() || ptr != key.data() + key.size()) {
      LogSkippedElement(where, key, item);
      continue;
    }
    if (ReadElement(item, element, where, key)) read.emplace(number, std::move(element));
  }
  value = std::move(read);
  return true;
}

template <typename T>
Json WriteValue(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (Record<T>) {
    return value.ToJson();
  } else {
    return value;
  }
}
template <typename T>
Json WriteValue(const std::vector<T>& values) {
  Json array = Json::array();
  for (const T& value : values) array.push_back(WriteValue(value));
  return array;
}
template <typename K, typename T>
Json WriteValue(const std::map<K, T>& values) {
  Json object = Json::object();
  for (const auto& [key, value] : values) {
    if constexpr (std::is_same_v<K, std::string>) {
      object[key] = WriteValue(value);
    } else {
      object[std::to_string(key)] = WriteValue(value);
    }
  }
  return object;
}

template <typename T>
const T& Defaults() {
  static const T defaults{};
  return defaults;
}

template <typename T, typename V>
void OverlayMember(const Json& object, const FieldPath& where, V& field, const V& defaultValue) {
  auto it = object.find(where.field);
  if (it == object.end()) return;
  if (it->is_null()) {
    field = defaultValue;
  } else if (!ReadValue(*it, field, where)) {
    LogWrongType(where, *it);
  }
}

template <typename T>
void OverlayRecord(T& record, const Json& json, std::string_view typeName) {
  if (!json.is_object()) {
    if (!json.is_null()) LogWrongType({typeName, ""}, json);
    return;
  }
  const T& defaults = Defaults<T>();
  T::QmVisitRecordFields([&](std::string_view name, auto member) {
    OverlayMember<T>(json, FieldPath{typeName, name}, record.*member, defaults.*member);
  });
}

template <typename T>
Json RecordToJson(const T& record) {
  Json object = Json::object();
  T::QmVisitRecordFields([&](std::string_view name, auto member) {
    object[std::string(name)] = WriteValue(record.*member);
  });
  return object;
}

void LogRecordArrayProblem(std::string_view problem, const Json& value);

}  // namespace record_detail

// Records from a JSON array; rows that are not objects are skipped (logged).
template <Record T>
std::vector<T> RecordArray(const Json& json) {
  std::vector<T> rows;
  if (!json.is_array()) {
    record_detail::LogRecordArrayProblem("not an array", json);
    return rows;
  }
  rows.reserve(json.size());
  for (const Json& row : json) {
    if (row.is_object()) {
      rows.push_back(T::FromJson(row));
    } else {
      record_detail::LogRecordArrayProblem("row skipped, not an object", row);
    }
  }
  return rows;
}

// Records from the text of a JSON array; none when the text is not JSON (logged).
template <Record T>
std::vector<T> RecordArrayFromText(std::string_view text) {
  std::optional<Json> json = ParseJson(text);
  if (!json) {
    record_detail::LogRecordArrayProblem("text is not JSON", Json());
    return {};
  }
  return RecordArray<T>(*json);
}

}  // namespace engine
