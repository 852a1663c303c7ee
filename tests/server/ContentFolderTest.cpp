/*
 * Checks which relative paths a content folder turns into files: only plainly spelled paths of
 * regular files that really lie inside it.
 */
#include "server/ContentFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace server {
namespace {

TEST(ContentFolderTest, ResolvesFilesInsideTheFolderOnly) {
  test::TempFolder temp;
  const auto root = temp.Path() / "content";
  std::filesystem::create_directories(root / "AOS/1");
  std::ofstream(root / "AOS/1/BundleData.json") << "{}";
  std::ofstream(temp.Path() / "secret.txt") << "no";
  // The link's name lies inside the folder but its target outside, so checking the text of the
  // path is not enough.
  std::filesystem::create_symlink(temp.Path() / "secret.txt", root / "link.txt");
  const ContentFolder folder(root.string());

  EXPECT_TRUE(folder.Resolve("AOS/1/BundleData.json"));
  // Some of these reach an existing file and are refused for their spelling, such as
  // "AOS//1/BundleData.json"; "AOS/1" exists but is a directory.
  for (const char* path :
       {"../secret.txt", "AOS/../../secret.txt", "/etc/passwd", "AOS/1", "AOS//1/BundleData.json",
        "./AOS/1/BundleData.json", "link.txt", "AOS\\1\\BundleData.json", "missing.json", ""}) {
    EXPECT_FALSE(folder.Resolve(path)) << path;
  }
}

TEST(ContentFolderTest, WithoutAFolderNothingResolves) {
  EXPECT_FALSE(ContentFolder("").Resolve("a.json"));
  EXPECT_FALSE(ContentFolder("/no/such/folder").Resolve("a.json"));
}

}  // namespace
}  // namespace server
