#pragma once

#include <string_view>

namespace engine {

// Bundle and manifest names come from downloaded lists and become file names in the
// cache, so only plain names pass: not empty, not "." or "..", no "/", "\\", NUL or
// other control characters, at most 128 bytes.
bool IsPlainBundleName(std::string_view name);

}  // namespace engine
