/*
 * Checks the text and bar fraction shown while bundles are downloaded and then loaded. Downloads
 * are weighted by bytes and loads by bundle count, and both add the running item's share to what
 * is finished.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screens/validclient/BundleProgressText.h"

namespace {

constexpr int64_t kMiB = 1 << 20;

struct DownloadCase {
  const char* name;
  std::vector<int64_t> sizes;
  int32_t finished;
  float progress;
  std::string text;
  float fraction;
};

// Half of the first bundle is 0.5 of 4 MB, or 12.5%, shown as 12%: the percentage is cut, not
// rounded. In the large case 3000 + 0.25 * 1000 = 3250 of 4000 MB gives 0.8125.
TEST(BundleProgressTextTest, DownloadsCountTheFinishedBytesAndTheRunningShare) {
  const std::vector<int64_t> oneAndThree{kMiB, 3 * kMiB};
  const DownloadCase cases[] = {
      {"start", oneAndThree, 0, 0, "Downloading... 0% (0.00MB/4.00MB)", 0},
      {"half of the first", oneAndThree, 0, 0.5f, "Downloading... 12% (0.50MB/4.00MB)", 0.125f},
      {"first done", oneAndThree, 1, 0, "Downloading... 25% (1.00MB/4.00MB)", 0.25f},
      {"half of the second", oneAndThree, 1, 0.5f, "Downloading... 62% (2.50MB/4.00MB)", 0.625f},
      {"all done", oneAndThree, 2, 0, "Downloading... 100% (4.00MB/4.00MB)", 1},
      // Past 2 GiB in all: the sizes are 64-bit.
      {"large",
       {3000 * kMiB, 1000 * kMiB},
       1,
       0.25f,
       "Downloading... 81% (3250.00MB/4000.00MB)",
       0.8125f},
  };
  for (const DownloadCase& c : cases) {
    const BundleProgress shown = DownloadProgress(c.sizes, c.finished, c.progress);
    EXPECT_EQ(shown.text, c.text) << c.name;
    EXPECT_FLOAT_EQ(shown.fraction, c.fraction) << c.name;
  }
}

TEST(BundleProgressTextTest, LoadsCountBundlesAndMoveTowardsTheNextOne) {
  EXPECT_EQ(LoadProgress(0, 4, 0).text, "Loading... 0% (0/4)");
  // One bundle done and half of the next is (1 + 0.5) / 4 = 0.375, shown as 37%.
  EXPECT_EQ(LoadProgress(1, 4, 0.5f).text, "Loading... 37% (1/4)");
  EXPECT_FLOAT_EQ(LoadProgress(1, 4, 0.5f).fraction, 0.375f);
  // The count stays at 3/4 although the bar is full, because the fourth bundle is not yet counted
  // as finished.
  EXPECT_EQ(LoadProgress(3, 4, 1).text, "Loading... 100% (3/4)");
}

}  // namespace
