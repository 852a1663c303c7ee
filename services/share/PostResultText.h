#pragma once

#include <optional>
#include <string>

namespace Quillmark {

// The result a share plug-in's reply text names; none for any other text.
template <typename Result>
std::optional<Result> PostResultOf(const std::string& text) {
  if (text == "Success") return Result::Success;
  if (text == "Cancel") return Result::Cancel;
  if (text == "Error") return Result::Error;
  return std::nullopt;
}

}  // namespace Quillmark
