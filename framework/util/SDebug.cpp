/*
 * Fills numbered placeholders from a list of ready-made texts in one left-to-right pass, so braces
 * inside an argument are not expanded again.
 */
#include "framework/util/SDebug.h"

#include <charconv>

namespace Quillmark {

std::string SDebug::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const size_t close = format[i] == '{' ? format.find('}', i) : std::string_view::npos;
    size_t index = 0;
    if (close != std::string_view::npos) {
      const char* first = format.data() + i + 1;
      const char* last = format.data() + close;
      auto [ptr, error] = std::from_chars(first, last, index);
      // A brace failing any check is copied as plain text: with one argument, "{1}" and "{}" stay
      // as written.
      if (error == std::errc() && ptr == last && first != last && index < args.size()) {
        out += args[index];
        i = close;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

}  // namespace Quillmark
