#include <gtest/gtest.h>

#include <random>

#include "engine/bundle/BackgroundBundleHasher.h"

namespace {

using engine::BackgroundBundleHasher;
using engine::BundleHash;

std::vector<uint8_t> SeededBytes(size_t size) {
  std::mt19937 random(11);
  std::vector<uint8_t> bytes(size);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  return bytes;
}

TEST(BackgroundBundleHasherTest, AnyChunkingGivesTheHashOfTheWholeStream) {
  constexpr size_t kMiB = 1u << 20;
  struct Case {
    const char* label;
    size_t size;
    size_t chunk;
  };
  // The hasher hands over 1 MiB blocks and holds at most 8, so the larger streams cross block
  // edges mid-chunk and make the producer wait for blocks to come back.
  const Case cases[] = {
      {"nothing", 0, 1},
      {"one byte", 1, 1},
      {"exactly one block", kMiB, 4096},
      {"chunks straddling block edges", 3 * kMiB + 17, 16381},
      {"one chunk larger than a block", 2 * kMiB + 5, 2 * kMiB + 5},
      {"more than every block at once", 12 * kMiB + 3, 65536},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<uint8_t> bytes = SeededBytes(c.size);
    BackgroundBundleHasher hasher;
    for (size_t at = 0; at < bytes.size(); at += c.chunk) {
      hasher.Add(std::span<const uint8_t>(bytes).subspan(at, std::min(c.chunk, bytes.size() - at)));
    }
    EXPECT_EQ(hasher.Finish(), BundleHash::Of(bytes));
  }
}

TEST(BackgroundBundleHasherTest, DroppingAnUnfinishedHashEndsItsThread) {
  const std::vector<uint8_t> bytes = SeededBytes(9u << 20);
  BackgroundBundleHasher hasher;
  hasher.Add(bytes);
  // Leaving the scope must end the thread, not hang or crash with blocks still queued.
}

}  // namespace
