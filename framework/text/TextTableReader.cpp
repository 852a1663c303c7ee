/*
 * Reads a JSON array of rows into a table for one language. Each bad row is logged and skipped, so
 * the rest still load, and existing entries stay unless a row has the same index.
 */
#include "framework/text/TextTableReader.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "framework/text/StringData.h"

namespace Quillmark {
namespace {

constexpr const char* kSCRIPT = "SCRIPT";
constexpr const char* kINDEX = "INDEX";

void SkipRow(size_t row, std::string_view why) {
  engine::Log::Warning("text table: row " + std::to_string(row) + " skipped: " + std::string(why));
}

bool HasReadableIndex(const engine::Json& row) {
  auto index = row.find(kINDEX);
  return index != row.end() && (index->is_number() || index->is_string());
}

}  // namespace

void ReadTextTable(std::string_view jsonText, const std::string& languageKey, TextTable& table) {
  std::optional<engine::Json> json = engine::ParseJson(jsonText);
  if (!json || !json->is_array()) {
    engine::Log::Warning("text table: not a JSON array; nothing read");
    return;
  }
  for (size_t at = 0; at < json->size(); ++at) {
    // A copy, because SCRIPT is erased from it below.
    engine::Json row = (*json)[at];
    if (!row.is_object()) {
      SkipRow(at, "not an object");
      continue;
    }
    auto script = row.find(kSCRIPT);
    if (script == row.end()) {
      SkipRow(at, "no SCRIPT");
      continue;
    }
    if (!script->is_object() || !HasReadableIndex(row)) {
      SkipRow(at, "wrong shape");
      continue;
    }
    // Stays empty when the language is missing or not a string; the row is still stored.
    std::string text;
    auto value = script->find(languageKey);
    if (value != script->end() && value->is_string()) text = value->get<std::string>();
    // Invalidates script and value, so the text had to be copied out first.
    row.erase(kSCRIPT);
    StringData data = StringData::FromJson(row);
    data.STRING = std::move(text);
    // A repeated index overwrites: the last row wins.
    table[data.INDEX] = std::move(data.STRING);
  }
}

}  // namespace Quillmark
