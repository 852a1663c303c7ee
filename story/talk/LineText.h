#pragma once

#include <string>
#include <string_view>

namespace Quillmark {

// Makes text safe to put into tagged label text: no part of it can open or close a tag
// (an invisible joiner follows every "["), and it still reads as written.
std::string EscapeLabelTags(std::string_view text);

// Replaces every "{0}" in a line with `value`, literally: nothing else in the line is read
// as a format.
std::string ReplacePlaceholder(std::string_view line, std::string_view value);

}  // namespace Quillmark
