/*
 * Exercises the on-disk bundle cache and the manifest's text form without a network. A cache test
 * plays the downloader by hand: it asks for a temporary path, writes bytes there and commits them
 * with an expected and a received hash. What the commit left behind is then checked through
 * IsCached, Read and direct looks under BundleCache/. The manifest test stands apart and touches
 * no files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/bundle/BundleCache.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/io/Files.h"
#include "engine/io/ReadWholeFile.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::BundleCache;
using engine::BundleHash;

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

class BundleCacheTest : public ::testing::Test {
 protected:
  // BundleCache's calls are static and take no folder, so the data folder has to be set before a
  // test's first call. gtest builds a new fixture, and with it a new m_Data, for each test, so
  // nothing cached by one is seen by another.
  void SetUp() override { engine::Files::SetDataFolder(m_Data.Path()); }

  // Writes a download's bytes where the cache expects them and commits it.
  std::optional<std::vector<uint8_t>> Download(const std::string& name, const BundleHash& hash,
                                               std::string_view bytes, std::string& error) {
    // EXPECT_TRUE does not stop the helper and the path is dereferenced next, so callers must pass
    // a name the cache accepts.
    std::optional<std::filesystem::path> file = BundleCache::TemporaryFile(name);
    EXPECT_TRUE(file);
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // commit looks at the file.
    std::ofstream(*file, std::ios::binary) << bytes;
    // The received hash is taken from the bytes actually written, so a caller gets a mismatch
    // simply by passing text other than the one behind `hash`.
    auto committed =
        BundleCache::CommitDownload(name, hash, BundleHash::Of(Bytes(bytes)), *file, error);
    // Checked before the result is looked at, so it holds for a refused commit as well as an
    // accepted one.
    EXPECT_FALSE(std::filesystem::exists(*file)) << "the temporary file must be gone";
    if (!committed) return std::nullopt;
    return engine::ReadWholeFile(*committed);
  }

  test::TempFolder m_Data;
};

TEST_F(BundleCacheTest, ADownloadEntersTheCacheOnlyWhenItMatchesItsHash) {
  const BundleHash hash = BundleHash::Of(Bytes("bundle"));
  std::string error;
  // Same length as "bundle" with one character changed, so only the hash can tell the two apart.
  EXPECT_FALSE(Download("scripts", hash, "bundlX", error));
  EXPECT_NE(error.find("hash mismatch"), std::string::npos);
  EXPECT_FALSE(BundleCache::IsCached("scripts", hash));

  auto bytes = Download("scripts", hash, "bundle", error);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, Bytes("bundle"));
  EXPECT_TRUE(BundleCache::IsCached("scripts", hash));
  EXPECT_EQ(BundleCache::Read("scripts", hash), Bytes("bundle"));
}

TEST_F(BundleCacheTest, ACachedFileThatNoLongerMatchesIsDroppedOnRead) {
  const BundleHash hash = BundleHash::Of(Bytes("bundle"));
  std::string error;
  ASSERT_TRUE(Download("bg", hash, "bundle", error));
  // Overwrites the cached file in place: its name still gives the hash of "bundle", its content no
  // longer does.
  engine::Files::WriteText("BundleCache/bg/" + hash.ToString(), "tampered");
  EXPECT_FALSE(BundleCache::Read("bg", hash));
  // Asked after Read, because dropping the file is a side effect of that call.
  EXPECT_FALSE(BundleCache::IsCached("bg", hash));
}

TEST_F(BundleCacheTest, NamesThatAreNotPlainAreNeverCached) {
  const BundleHash hash = BundleHash::Of(Bytes("x"));
  EXPECT_FALSE(BundleCache::TemporaryFile("../escape"));
  EXPECT_FALSE(BundleCache::TemporaryFile("a/b"));
  EXPECT_FALSE(BundleCache::IsCached("..", hash));
  EXPECT_FALSE(BundleCache::Read("/etc", hash));
}

TEST_F(BundleCacheTest, PruneKeepsOnlyTheListedVersionsAndClearAllDropsAName) {
  const BundleHash oldHash = BundleHash::Of(Bytes("old"));
  const BundleHash newHash = BundleHash::Of(Bytes("new"));
  std::string error;
  ASSERT_TRUE(Download("scripts", oldHash, "old", error));
  ASSERT_TRUE(Download("scripts", newHash, "new", error));
  ASSERT_TRUE(Download("gone", oldHash, "old", error));
  ASSERT_TRUE(Download("bg", oldHash, "old", error));

  // Keeps name and hash pairs, not hashes alone. Three names share the hash of "old", yet it
  // survives only under "bg"; "scripts" keeps just its new file, and "gone", which is not listed,
  // loses its whole folder.
  BundleCache::Prune({{"scripts", newHash}, {"bg", oldHash}});
  EXPECT_TRUE(BundleCache::IsCached("scripts", newHash));
  EXPECT_FALSE(BundleCache::IsCached("scripts", oldHash));
  EXPECT_FALSE(engine::Files::Exists("BundleCache/gone"));
  EXPECT_TRUE(BundleCache::IsCached("bg", oldHash));

  BundleCache::ClearAll("bg");
  EXPECT_FALSE(engine::Files::Exists("BundleCache/bg"));
}

TEST(BundleManifestTest, ReadsItsOwnTextAndRefusesUnsafeOrMalformedLists) {
  engine::BundleManifest manifest;
  manifest.bundles = {{"scripts", BundleHash::Of(Bytes("a"))}, {"bg", BundleHash::Of(Bytes("b"))}};
  auto read = engine::BundleManifest::Parse(manifest.ToText());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->bundles.size(), 2u);
  EXPECT_EQ(read->bundles[0].name, "scripts");  // the manifest's order is kept
  EXPECT_EQ(read->bundles[1].hash, manifest.bundles[1].hash);

  const std::string hash = BundleHash::Of(Bytes("a")).ToString();
  // Each text has one defect: no JSON, a wrong top level or list type, a name with path parts, a
  // short or absent hash, or a name given twice. The name cases carry a well-formed hash, so that
  // the name is the only reason to refuse them.
  for (const std::string& bad : {
           std::string("not json"),
           std::string("[]"),
           std::string(R"({"BUNDLES": {}})"),
           R"({"BUNDLES": [{"NAME": "../x", "HASH": ")" + hash + R"("}]})",
           R"({"BUNDLES": [{"NAME": "a/b", "HASH": ")" + hash + R"("}]})",
           std::string(R"({"BUNDLES": [{"NAME": "a", "HASH": "12"}]})"),
           std::string(R"({"BUNDLES": [{"NAME": "a"}]})"),
           R"({"BUNDLES": [{"NAME": "a", "HASH": ")" + hash + R"("}, {"NAME": "a", "HASH": ")" +
               hash + R"("}]})",
       }) {
    EXPECT_FALSE(engine::BundleManifest::Parse(bad)) << bad;
  }
}

}  // namespace
