/*
 * Walks the text once, at each position either swapping a whole token for its argument or copying
 * one character.
 */
#include "framework/text/TextFormat.h"

#include <vector>

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
  std::vector<std::string> tokens;
  for (size_t i = 0; i < args.size(); ++i) tokens.push_back("{" + std::to_string(i) + "}");
  std::string text;
  size_t at = 0;
  while (at < format.size()) {
    bool replaced = false;
    for (size_t i = 0; i < tokens.size() && !replaced; ++i) {
      // The closing brace belongs to the token, so "{1}" cannot match the start of "{10}".
      if (format.compare(at, tokens[i].size(), tokens[i]) != 0) continue;
      text += *(args.begin() + i);
      at += tokens[i].size();
      replaced = true;
    }
    if (!replaced) text += format[at++];
  }
  return text;
}
