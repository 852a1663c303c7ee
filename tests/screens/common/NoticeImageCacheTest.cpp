/*
 * Checks a disk cache of notice pictures keyed by address. The fixture points the engine's data
 * folder at a temporary one, then the tests go through the static calls of NoticeImageCache and
 * look at or spoil the files directly. An entry consists of two files: a JSON side file and,
 * beside it, the picture under the same path with "_IMAGE" added.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/Picture.h"
#include "screens/common/NoticeImageCache.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* kADDRESS = "http://127.0.0.1:8000/Notice/welcome_en.png";

std::vector<uint8_t> Png(int width, int height) {
  return engine::Picture(width, height, engine::Color{0.2f, 0.4f, 0.6f, 1}).EncodePng();
}

class NoticeImageCacheTest : public ::testing::Test {
 protected:
  NoticeImageCacheTest() { engine::Files::SetDataFolder(m_Data.Path()); }

  std::filesystem::path SideFile(const char* address) const {
    return m_Data.Path() / NoticeImageCache::GetNoticeLocalPath(address);
  }
  std::filesystem::path PictureFile(const char* address) const {
    return SideFile(address).string() + "_IMAGE";
  }
  // WriteText is given a path relative to the data folder, so the folder's own part is taken off
  // first.
  void Overwrite(const std::filesystem::path& file, const std::string& text) {
    ASSERT_TRUE(
        engine::Files::WriteText(std::filesystem::relative(file, m_Data.Path()).string(), text));
  }

  test::TempFolder m_Data;
};

TEST_F(NoticeImageCacheTest, AStoredPictureIsReadBackWithItsSize) {
  {
    test::LogCapture log;
    EXPECT_FALSE(NoticeImageCache::Read(kADDRESS));
    // gtest evaluates the streamed message only when the check fails, so Messages()[0] is not
    // touched while the list is empty.
    EXPECT_TRUE(log.Messages().empty()) << "nothing cached yet is no fault: " << log.Messages()[0];
  }
  // Width and height differ so that swapped sides would be noticed.
  ASSERT_TRUE(NoticeImageCache::Store(kADDRESS, Png(300, 120)));
  EXPECT_TRUE(NoticeImageCache::IsCached(kADDRESS));
  const std::optional<engine::Picture> read = NoticeImageCache::Read(kADDRESS);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Width(), 300);
  EXPECT_EQ(read->Height(), 120);
}

TEST_F(NoticeImageCacheTest, AddressesWithTheSameFileNameHaveTheirOwnEntries) {
  const char* other = "http://127.0.0.1:8000/Old/welcome_en.png";
  EXPECT_NE(NoticeImageCache::GetNoticeLocalPath(kADDRESS),
            NoticeImageCache::GetNoticeLocalPath(other));
  ASSERT_TRUE(NoticeImageCache::Store(kADDRESS, Png(10, 10)));
  EXPECT_FALSE(NoticeImageCache::IsCached(other));
}

TEST_F(NoticeImageCacheTest, AnUnreadableEntryCountsAsNotCachedAndIsRemoved) {
  struct Fault {
    const char* name;
    bool picture;  // which file is spoilt: the picture or its side file
    std::string text;
  };
  // The last case is valid JSON, but its 64 by 64 disagrees with the 40 by 30 picture stored in
  // the loop.
  const Fault faults[] = {
      {"picture not a PNG", true, "not a picture"},
      {"side file not JSON", false, "{"},
      {"side file of another size", false, R"({"WIDTH": 64, "HEIGHT": 64, "IMAGE_PATH": "x"})"},
  };
  for (const Fault& fault : faults) {
    // Stored anew each round, because the Read of the round before has removed the entry.
    ASSERT_TRUE(NoticeImageCache::Store(kADDRESS, Png(40, 30))) << fault.name;
    Overwrite(fault.picture ? PictureFile(kADDRESS) : SideFile(kADDRESS), fault.text);
    test::LogCapture log;
    EXPECT_FALSE(NoticeImageCache::Read(kADDRESS)) << fault.name;
    EXPECT_FALSE(NoticeImageCache::IsCached(kADDRESS)) << fault.name;
    EXPECT_FALSE(std::filesystem::exists(PictureFile(kADDRESS))) << fault.name;
  }
}

TEST_F(NoticeImageCacheTest, BytesThatAreNoUsablePictureAreNotStored) {
  EXPECT_FALSE(NoticeImageCache::Store(kADDRESS, {'<', 'h', 't', 'm', 'l', '>'}));
  // A valid PNG, just one pixel wider than the limit, so the size alone must cause the refusal.
  EXPECT_FALSE(NoticeImageCache::Store(kADDRESS, Png(NoticeImageCache::kMAX_SIDE + 1, 2)));
  EXPECT_FALSE(NoticeImageCache::IsCached(kADDRESS));
}

}  // namespace
