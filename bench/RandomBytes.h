#pragma once

// Seeded bytes that no compressor or cache shortcut helps with: the payload of the download
// and bundle-load benchmarks.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace bench {

inline std::vector<uint8_t> RandomBytes(size_t count) {
  std::mt19937_64 random(7);
  std::vector<uint8_t> bytes(count);
  for (size_t i = 0; i < count; i += sizeof(uint64_t)) {
    const uint64_t word = random();
    std::copy_n(reinterpret_cast<const uint8_t*>(&word), std::min(sizeof word, count - i),
                bytes.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return bytes;
}

}  // namespace bench
