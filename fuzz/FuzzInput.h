#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Loaders log every fault they meet; a fuzz run meets millions.
inline void SilenceLog() {
  engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
}

}  // namespace fuzz
