/*
 * Turns byte and bundle counts into a bar fraction and the text beside it. Both functions work
 * from their arguments alone, and the bar and the percentage come from the same fraction.
 */
#include "screens/validclient/BundleProgressText.h"

#include <cstdio>
#include <numeric>

namespace {

constexpr double kByte2Mega = 1.0 / (1024.0 * 1024.0);

// Cuts off instead of rounding, so 0.999 shows as 99.
int32_t Percent(double fraction) {
  return static_cast<int32_t>(fraction * 100);
}

}  // namespace

BundleProgress DownloadProgress(const std::vector<int64_t>& sizes, int32_t finished, float p) {
  const int64_t total = std::accumulate(sizes.begin(), sizes.end(), int64_t{0});
  int64_t bytes = 0;
  for (int32_t i = 0; i < finished && i < static_cast<int32_t>(sizes.size()); ++i)
    bytes += sizes[i];
  // With two bundles of 2 MB, finished 1 and p 0.25, this adds 0.5 MB to 2 MB: 0.625 of the total,
  // shown as 62%.
  if (p > 0 && finished < static_cast<int32_t>(sizes.size()))
    bytes += static_cast<int64_t>(static_cast<double>(sizes[finished]) * p);
  const double fraction = total > 0 ? static_cast<double>(bytes) / static_cast<double>(total) : 0;
  char text[96];
  std::snprintf(text, sizeof text, "Downloading... %d%% (%.2fMB/%.2fMB)", Percent(fraction),
                static_cast<double>(bytes) * kByte2Mega, static_cast<double>(total) * kByte2Mega);
  return {static_cast<float>(fraction), text};
}

BundleProgress LoadProgress(int32_t current, int32_t max, float p) {
  // A max of 0 counts as complete, which also avoids dividing by zero.
  const double fraction = max > 0 ? (current + static_cast<double>(p)) / max : 1;
  char text[64];
  std::snprintf(text, sizeof text, "Loading... %d%% (%d/%d)", Percent(fraction), current, max);
  return {static_cast<float>(fraction), text};
}
