#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Record.h"
#include "engine/render/Picture.h"

// The side file of a cached notice picture.
struct NoticeFileData {
  int32_t WIDTH = 0;
  int32_t HEIGHT = 0;
  std::string IMAGE_PATH;
  QM_RECORD(NoticeFileData, WIDTH, HEIGHT, IMAGE_PATH)
};

// Notice pictures kept in the data folder, so later starts show them without a download.
// An entry is named by a digest of the picture's full address (two addresses never share
// one); the picture is written before its side file, each atomically, so a side file
// always stands for a whole picture. An entry that cannot be read counts as not cached
// and is removed.
class NoticeImageCache {
 public:
  static constexpr int kMAX_SIDE = 4096;
  static constexpr const char* kFOLDER = "Notice";

  // The side file's data-folder path for an address.
  static std::string GetNoticeLocalPath(std::string_view imageAddress);
  static bool IsCached(std::string_view imageAddress);
  // The cached picture; none (and the entry removed) when it is missing or unreadable.
  static std::optional<engine::Picture> Read(std::string_view imageAddress);
  // Decodes the downloaded bytes (a PNG of at most kMAX_SIDE a side) and stores them;
  // none when they are no such picture.
  static std::optional<engine::Picture> Store(std::string_view imageAddress,
                                              const std::vector<uint8_t>& bytes);
  static void Remove(std::string_view imageAddress);
};
