#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The numbers and texts of the version gate's progress bar.
struct BundleProgress {
  float fraction = 0;
  std::string text;
};

// Downloads: bytes of the finished downloads plus the running one's share p of its size,
// as "Downloading... 62% (2.50MB/4.00MB)". finished counts the downloads already done.
BundleProgress DownloadProgress(const std::vector<int64_t>& sizes, int32_t finished, float p);
// Loads: (current + p) of max, as "Loading... 50% (1/2)".
BundleProgress LoadProgress(int32_t current, int32_t max, float p);
