#include "story/talk/LineText.h"

namespace Quillmark {
namespace {

// U+2060 WORD JOINER: no width, no line break, and never a tag character.
constexpr std::string_view kTAG_BREAK = "\u2060";

}  // namespace

std::string EscapeLabelTags(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    escaped += c;
    if (c == '[') escaped += kTAG_BREAK;
  }
  return escaped;
}

std::string ReplacePlaceholder(std::string_view line, std::string_view value) {
  constexpr std::string_view kPLACEHOLDER = "{0}";
  std::string result;
  size_t from = 0;
  for (size_t at = line.find(kPLACEHOLDER); at != std::string_view::npos;
       at = line.find(kPLACEHOLDER, from)) {
    result.append(line.substr(from, at - from)).append(value);
    from = at + kPLACEHOLDER.size();
  }
  result.append(line.substr(from));
  return result;
}

}  // namespace Quillmark
