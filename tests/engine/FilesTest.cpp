/*
 * Tests file access by paths relative to a data folder: round trips, listing and deletion,
 * reported failures, and refusal of paths that lead outside. The fixture points the process-wide
 * data folder at a subfolder of a temporary one and restores the old setting afterwards. Because
 * the data folder sits one level down, a test can place a file beside it and show that it stays
 * out of reach.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Files;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Previous = Files::DataFolder();
    Files::SetDataFolder(m_Folder.Path() / "data");
  }
  void TearDown() override { Files::SetDataFolder(m_Previous); }

  test::TempFolder m_Folder;
  test::LogCapture m_Log;
  // Bound to m_Log, so it has to be declared after it.
  std::vector<std::string>& logged = m_Log.Messages();

 private:
  std::filesystem::path m_Previous;
};

TEST_F(FilesTest, WritesAndReadsTextAndBytes) {
  ASSERT_TRUE(Files::WriteText("Notice/list.json", "{\"a\":1}"));
  // The write created the missing parent folder.
  EXPECT_TRUE(Files::Exists("Notice"));
  EXPECT_EQ(Files::ReadText("Notice/list.json"), "{\"a\":1}");

  // Zero bytes, one of them last, and line-break bytes would be cut off or altered if the data
  // were handled as text.
  const std::vector<uint8_t> bytes{0, 255, 10, 13, 0};
  ASSERT_TRUE(Files::WriteBytes("image.png", bytes));
  EXPECT_EQ(Files::ReadBytes("image.png"), bytes);

  ASSERT_TRUE(Files::WriteText("Notice/list.json", "new"));
  EXPECT_EQ(Files::ReadText("Notice/list.json"), "new");
  // The atomic write leaves no temporary file behind.
  EXPECT_EQ(Files::List("Notice"), (std::vector<std::string>{"list.json"}));
}

TEST_F(FilesTest, FoldersListAndDelete) {
  ASSERT_TRUE(Files::CreateFolder("a/b"));
  ASSERT_TRUE(Files::WriteText("a/z.txt", "1"));
  ASSERT_TRUE(Files::WriteText("a/b/c.txt", "2"));
  EXPECT_EQ(Files::List("a"), (std::vector<std::string>{"b", "z.txt"}));
  EXPECT_TRUE(Files::Delete("a/b"));
  EXPECT_FALSE(Files::Exists("a/b/c.txt"));
  EXPECT_TRUE(Files::Delete("a/b"));  // already gone
  EXPECT_EQ(Files::List("a"), (std::vector<std::string>{"z.txt"}));
  // A missing folder gives no list at all, which a caller can tell from an empty one.
  EXPECT_EQ(Files::List("missing"), std::nullopt);
}

TEST_F(FilesTest, MissingFilesAndFailuresAreReported) {
  EXPECT_EQ(Files::ReadText("none.txt"), std::nullopt);
  ASSERT_TRUE(Files::CreateFolder("dir"));
  EXPECT_FALSE(Files::WriteText("dir", "x"));
  ASSERT_TRUE(Files::WriteText("file", "x"));
  EXPECT_FALSE(Files::CreateFolder("file"));
  EXPECT_FALSE(Files::WriteText("file/inner", "x"));
  // One message for each failure: the missing file, the write onto a folder, the folder over a
  // file, and the write beneath a file.
  EXPECT_EQ(logged.size(), 4u);
}

TEST_F(FilesTest, PathsThatLeaveTheFolderAreRefused) {
  std::ofstream(m_Folder.Path() / "outside.txt") << "secret";
  ASSERT_TRUE(Files::CreateFolder("inner"));
  // The paths climb directly, climb by way of an existing folder, start at the root, and climb
  // with backslashes.
  for (const char* path :
       {"../outside.txt", "inner/../../outside.txt", "/etc/passwd", "inner\\..\\..\\outside.txt"}) {
    EXPECT_FALSE(Files::Resolve(path)) << path;
    EXPECT_FALSE(Files::Exists(path)) << path;
    EXPECT_EQ(Files::ReadText(path), std::nullopt) << path;
    EXPECT_FALSE(Files::WriteText(path, "x")) << path;
    EXPECT_FALSE(Files::Delete(path)) << path;
  }
  EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / "outside.txt"));
  // An empty path must not delete the data folder itself, which the next line confirms.
  EXPECT_FALSE(Files::Delete(""));
  EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / "data"));
}

}  // namespace
