/*
 * Builds the warnings for JSON that does not fit a record. They name the place and the JSON type
 * found, not the value itself.
 */
#include "engine/json/Record.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::record_detail {
namespace {

// Gives "ItemData.ITEM_CODE" for a field, or just "ItemData" when the field is empty because the
// whole record had the wrong type.
std::string Describe(const FieldPath& where) {
  std::string text(where.type);
  if (!where.field.empty()) text.append(".").append(where.field);
  return text;
}

}  // namespace

void LogWrongType(const FieldPath& where, const Json& value) {
  Log::Warning("record " + Describe(where) + ": " + value.type_name() +
               " is the wrong type, ignored");
}

// The key is an array index as text or a map key, as in "ItemData.LIST[3]".
void LogSkippedElement(const FieldPath& where, std::string_view key, const Json& value) {
  Log::Warning("record " + Describe(where) + "[" + std::string(key) + "]: " + value.type_name() +
               " is the wrong type, skipped");
}

void LogRecordArrayProblem(std::string_view problem, const Json& value) {
  Log::Warning("record array: " + std::string(problem) + " (" + value.type_name() + ")");
}

}  // namespace engine::record_detail
