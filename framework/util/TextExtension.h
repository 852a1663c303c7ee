#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace Quillmark {

class TextExtension {
 public:
  // Empty for an empty text; the text itself when it ends with "/"; else text + "/".
  static std::string AppendLastSlash(std::string_view text);
  // The part after the last "/" (or "\"), the whole text when there is none.
  static std::string LastOfSlashString(std::string_view text);
  static std::string LastOfBackSlashString(std::string_view text);
  // One or more ASCII letters or digits, nothing else.
  static bool IsEnglishAndNumber(std::string_view text);
  // Every character (UTF-8) a letter, digit or combining mark of any script; true when
  // empty, false for text that is not UTF-8.
  static bool IsUnicodeCategory(std::string_view text);
  // Thousands grouped with commas ("1,234,567").
  static std::string ParseToCashFormat(int64_t value);
  // The same for a text holding an integer; any other text unchanged.
  static std::string ParseToCashFormat(std::string_view text);
  static void Clear(std::ostringstream& builder);
};

}  // namespace Quillmark
