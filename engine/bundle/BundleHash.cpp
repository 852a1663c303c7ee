/*
 * Computes a bundle's hash and converts it to and from hexadecimal text. Parse reads either case
 * while ToString writes lower case, so text that passes through both comes out in one form, fit
 * for comparing as a file name.
 */
#include "engine/bundle/BundleHash.h"

#include <openssl/sha.h>

#include <algorithm>

namespace engine {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

BundleHash BundleHash::Of(std::span<const uint8_t> data) {
  std::array<uint8_t, SHA256_DIGEST_LENGTH> digest{};
  SHA256(data.data(), data.size(), digest.data());
  BundleHash hash;
  // Keeps the first 16 of the 32 digest bytes; BackgroundBundleHasher::Finish cuts its digest the
  // same way, so the two hashes can be compared.
  std::copy_n(digest.begin(), hash.bytes.size(), hash.bytes.begin());
  return hash;
}

std::optional<BundleHash> BundleHash::Parse(std::string_view text) {
  BundleHash hash;
  if (text.size() != hash.bytes.size() * 2) return std::nullopt;
  for (size_t i = 0; i < hash.bytes.size(); ++i) {
    int high = HexValue(text[2 * i]);
    int low = HexValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // Two digits make one byte: "a3" gives 10 * 16 + 3 = 163.
    hash.bytes[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return hash;
}

std::string BundleHash::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0f]);
  }
  return text;
}

bool BundleHash::IsZero() const {
  return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

}  // namespace engine
