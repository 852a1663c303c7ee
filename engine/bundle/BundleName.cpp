/*
 * Tests whether a name can serve as a single path component.
 */
#include "engine/bundle/BundleName.h"

#include <algorithm>

namespace engine {

bool IsPlainBundleName(std::string_view name) {
  constexpr size_t kMaxLength = 128;
  if (name.empty() || name.size() > kMaxLength || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Unsigned, so non-ASCII bytes do not count as control characters.
    auto byte = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f;
  });
}

}  // namespace engine
