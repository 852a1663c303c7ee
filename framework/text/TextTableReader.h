#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Quillmark {

using TextTable = std::map<int32_t, std::string>;

// Enters the rows of a text table (a JSON array of {"INDEX", "SCRIPT": {LANGUAGE: text}})
// into the table, each with its text under the language key. A row without SCRIPT, or of
// the wrong shape, is skipped with a log line; a row without the language enters its
// code with an empty text. Text that is not a JSON array enters nothing. Never throws.
void ReadTextTable(std::string_view jsonText, const std::string& languageKey, TextTable& table);

}  // namespace Quillmark
