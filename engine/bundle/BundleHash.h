#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A bundle's 128-bit content hash: the first 16 bytes of the SHA-256 of its bytes.
// Its text form is 32 lower-case hexadecimal digits.
struct BundleHash {
  std::array<uint8_t, 16> bytes{};

  static BundleHash Of(std::span<const uint8_t> data);
  // Exactly 32 hexadecimal digits (either case); none for anything else.
  static std::optional<BundleHash> Parse(std::string_view text);

  std::string ToString() const;
  bool IsZero() const;
  friend bool operator==(const BundleHash&, const BundleHash&) = default;
};

}  // namespace engine
