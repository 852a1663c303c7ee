// The notice board's picture cache reads back what it stored in the data folder: the side file
// (size and picture path) and the picture beside it. The input stands for each in turn, the
// other being what Store writes.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/Picture.h"
#include "fuzz/FuzzInput.h"
#include "screens/common/NoticeImageCache.h"

namespace {

constexpr const char* kADDRESS = "http://127.0.0.1:8000/Notice/welcome_en.png";

const std::vector<uint8_t>& StoredPng() {
  static const std::vector<uint8_t> png =
      engine::Picture(2, 3, engine::Color{0.2f, 0.4f, 0.6f, 1}).EncodePng();
  return png;
}

std::string SidePath() {
  return NoticeImageCache::GetNoticeLocalPath(kADDRESS);
}

std::string PicturePath() {
  return SidePath() + "_IMAGE";
}

void Prepare() {
  static const bool ready = [] {
    fuzz::SilenceLog();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "notice-side-file-fuzz";
    std::filesystem::create_directories(folder);
    engine::Files::SetDataFolder(folder);
    engine::Files::CreateFolder(NoticeImageCache::kFOLDER);
    return true;
  }();
  (void)ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Prepare();
  const std::string_view text = fuzz::AsText(data, size);

  engine::Files::WriteBytes(PicturePath(), StoredPng());
  engine::Files::WriteText(SidePath(), text);
  NoticeImageCache::Read(kADDRESS);

  engine::Files::WriteText(SidePath(),
                           R"({"WIDTH":2,"HEIGHT":3,"IMAGE_PATH":")" + PicturePath() + R"("})");
  engine::Files::WriteBytes(PicturePath(), {data, size});
  NoticeImageCache::Read(kADDRESS);
  return 0;
}
