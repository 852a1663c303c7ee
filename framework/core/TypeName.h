#pragma once

#include <string>
#include <string_view>

// Outside any namespace: the compiler spells a type relative to the namespace of the
// function it names, so only a global function sees the full name.
template <typename T>
std::string QuillmarkPrettyTypeName() {
  std::string_view pretty = __PRETTY_FUNCTION__;
  const std::string_view marker = "T = ";
  const size_t start = pretty.find(marker) + marker.size();
  const size_t end = pretty.find_first_of(";]", start);
  return std::string(pretty.substr(start, end - start));
}

namespace Quillmark {

// A type's full name with its namespace joined by a point ("Quillmark.GameManager").
template <typename T>
std::string FullTypeName() {
  std::string name = QuillmarkPrettyTypeName<T>();
  for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
    name.replace(at, 2, ".");
  }
  return name;
}

}  // namespace Quillmark
