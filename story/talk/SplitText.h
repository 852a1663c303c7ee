#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace Quillmark {

// Splits a line into typing tokens: one character (a whole UTF-8 sequence) or one whole
// label tag. A line that does not begin with a colour tag is opened with `defaultColorTag`;
// that default colour is closed before each colour tag and opened again when the last
// open tag closes, so typed text always shows the default colour outside coloured parts.
std::deque<std::string> SplitText(std::string_view text, std::string_view defaultColorTag);

}  // namespace Quillmark
