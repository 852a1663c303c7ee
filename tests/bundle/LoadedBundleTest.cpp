/*
 * Builds a two-entry archive in memory and checks it first as an asset source that answers reads
 * and path lookups, then as a registry member found by name until it is unloaded. No file is
 * involved: the bytes go straight from Build to FromBytes.
 */
#include <gtest/gtest.h>

#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleRegistry.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

std::shared_ptr<engine::LoadedBundle> ScriptsBundle() {
  return engine::LoadedBundle::FromBytes(
      "scripts", engine::BundleArchive::Build({{"P/Scripts/VALUE.json", Bytes("[1]")},
                                               {"P/Scripts/STORY/1.json", Bytes("[2]")}}));
}

TEST(LoadedBundleTest, ServesItsEntriesAsAnAssetSource) {
  std::shared_ptr<engine::LoadedBundle> bundle = ScriptsBundle();
  ASSERT_TRUE(bundle);
  const engine::AssetSource& source = *bundle;
  EXPECT_EQ(source.Read("P/Scripts/VALUE.json"), Bytes("[1]"));
  EXPECT_EQ(source.Find("P/Scripts/VALUE"), "P/Scripts/VALUE.json");
  // Lookup ignores case and the missing extension but returns the stored spelling, which Read
  // accepts as it is.
  EXPECT_EQ(source.Find("p/scripts/story/1", engine::AssetKind::Text), "P/Scripts/STORY/1.json");
  EXPECT_FALSE(source.Find("P/Scripts/../Scripts/VALUE"));
  EXPECT_FALSE(source.Read("P/Scripts/MISSING.json"));
  // Relies on Build giving identical bytes for identical entries; otherwise a second build could
  // not have the same hash.
  EXPECT_EQ(
      bundle->Hash(),
      engine::BundleHash::Of(engine::BundleArchive::Build(
          {{"P/Scripts/VALUE.json", Bytes("[1]")}, {"P/Scripts/STORY/1.json", Bytes("[2]")}})));
  EXPECT_FALSE(engine::LoadedBundle::FromBytes("bad", Bytes("not a bundle")));
}

TEST(BundleRegistryTest, FindsBundlesByNameInAnyCaseUntilUnloaded) {
  engine::BundleRegistry registry;
  registry.Add(ScriptsBundle());
  ASSERT_TRUE(registry.Find("Scripts"));
  EXPECT_EQ(registry.Find("SCRIPTS")->Read("P/Scripts/VALUE.json"), Bytes("[1]"));
  EXPECT_EQ(registry.Names(), std::vector<std::string>{"scripts"});
  registry.Unload("Scripts");
  EXPECT_FALSE(registry.Contains("scripts"));
}

}  // namespace
