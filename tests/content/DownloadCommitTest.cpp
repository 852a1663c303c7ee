/*
 * Tests the last step of a bundle download, when the file is on disk and its received hash is
 * known. Each case sets up an empty data folder, writes its bytes to the cache's temporary path
 * and commits them. The error text, the cache and the returned bundle then show whether the file
 * was accepted.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/bundle/CachedBundleLoad.h"
#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleCache.h"
#include "engine/io/Files.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::BundleHash;

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(DownloadCommitTest, AFinishedDownloadIsCachedOnlyWhenItsHashMatchesAndItIsABundle) {
  const std::vector<uint8_t> archive = engine::BundleArchive::Build({{"a.txt", Bytes("1")}});
  struct Case {
    const char* label;
    std::vector<uint8_t> bytes;
    // When false, the commit is told a hash of other bytes, although the file itself is intact.
    bool receivedMatches;
    bool keepBundle;
    std::string error;  // a part of the expected error; empty for success
  };
  const Case cases[] = {
      {"a bundle kept in memory", archive, true, true, ""},
      {"a bundle let go", archive, true, false, ""},
      {"not a bundle, kept", Bytes("not a bundle"), true, true, "not a bundle"},
      {"not a bundle, let go", Bytes("not a bundle"), true, false, "not a bundle"},
      {"an empty file", {}, true, false, "not a bundle"},
      {"a bundle cut short", {archive.begin(), archive.end() - 1}, true, false, "not a bundle"},
      {"bytes that hashed otherwise", archive, false, false, "hash mismatch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempFolder data;
    engine::Files::SetDataFolder(data.Path());
    // Taken from the case's own bytes, so even empty or cut content matches its hash. Those cases
    // can be refused only because the bytes are not a bundle.
    const BundleHash hash = BundleHash::Of(c.bytes);
    const std::optional<std::filesystem::path> file = engine::BundleCache::TemporaryFile("bg");
    ASSERT_TRUE(file);
    // Opening the stream creates the file even when there are no bytes to write, so the empty case
    // commits an empty file, not a missing one.
    std::ofstream(*file, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()),
               static_cast<std::streamsize>(c.bytes.size()));
    const BundleHash received = c.receivedMatches ? hash : BundleHash::Of(Bytes("other"));
    std::shared_ptr<const engine::LoadedBundle> bundle;
    const std::string error =
        Quillmark::CommitDownloadedBundle("bg", hash, received, *file, c.keepBundle, bundle);
    EXPECT_FALSE(std::filesystem::exists(*file)) << "the temporary file must be gone";
    if (c.error.empty()) {
      EXPECT_EQ(error, "");
      EXPECT_TRUE(engine::BundleCache::IsCached("bg", hash));
      // A null bundle is no sign of failure: with keepBundle false a successful commit returns
      // none, and only the error text tells the outcome.
      ASSERT_EQ(bundle != nullptr, c.keepBundle);
      if (bundle) {
        EXPECT_EQ(bundle->Read("a.txt"), Bytes("1"));
      }
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      EXPECT_FALSE(bundle);
    }
    if (!c.receivedMatches) {
      EXPECT_FALSE(engine::BundleCache::IsCached("bg", hash));
    }
  }
}

}  // namespace
