/*
 * Fills the numbered placeholders of a path pattern by plain text replacement, first the language
 * and then, in the longer overload, the caller's value.
 */
#include "screens/common/LanguagePath.h"

#include "framework/text/LocalizationSettings.h"

namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
  // The search resumes behind the inserted value, so a value that contains the placeholder is not
  // expanded again.
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
}

}  // namespace

std::string LanguagePath(std::string_view pattern) {
  std::string path(pattern);
  ReplaceAll(path, "{0}", Quillmark::LocalizationSettings::Instance().GetCurrentLanguage());
  return path;
}

std::string LanguagePath(std::string_view pattern, std::string_view second) {
  std::string path = LanguagePath(pattern);
  ReplaceAll(path, "{1}", second);
  return path;
}
