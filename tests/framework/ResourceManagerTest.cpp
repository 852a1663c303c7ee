/*
 * Checks which source the resource manager reads, resource folder or loaded bundle, and what it
 * answers when a source is switched off or lacks the entry. The fixture builds a small bundle in
 * memory and puts one text into the resource folder; each test then picks a bundle type and sheet
 * type through the shared setting. That setting decides before any lookup happens, so the same
 * path can give a text, an empty text or nothing.
 */
#include <gtest/gtest.h>

#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleRegistry.h"
#include "engine/bundle/LoadedBundle.h"
#include "engine/render/Picture.h"
#include "engine/render/TextureLoader.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/kBUNDLE.h"
#include "tests/framework/FrameworkFixture.h"

using Quillmark::ResourceManager;

namespace {

using Bundles = Quillmark::AssetBundleSetting::kBUNDLE_TYPE;
using Sheet = Quillmark::AssetBundleSetting::kSHEET_TYPE;
// Entries in a bundle are stored under this prefix, while callers pass paths without it.
constexpr const char* kPrefix = "Assets/BundleResources/";

class ResourceManagerTest : public test::FrameworkTest {
 protected:
  // Only the data is prepared here. The setting is left to the tests, which must call UseSetting
  // before they load.
  ResourceManagerTest() {
    std::map<std::string, std::vector<uint8_t>> entries;
    const std::string table = R"([{"INDEX": 1}])";
    entries[std::string(kPrefix) + "Scripts/VALUE.json"] = {table.begin(), table.end()};
    // Registered in lower case, although callers ask for "Scripts"; the lookup has to bridge that.
    engine::BundleRegistry::Shared().Add(
        engine::LoadedBundle::FromBytes("scripts", engine::BundleArchive::Build(entries)));
    PutText("Scripts/STRING_LOCAL.json", R"([{"INDEX": 1500}])");
    resources = ResourceManager::Instance();
  }
  void UseSetting(Quillmark::AssetBundleSetting::kBUNDLE_TYPE bundles,
                  Quillmark::AssetBundleSetting::kSHEET_TYPE sheet) {
    Quillmark::AssetBundleSetting setting;
    setting.m_BundleType = bundles;
    setting.m_SheetType = sheet;
    setting.m_BundleResourcePath = kPrefix;
    Quillmark::AssetBundleSetting::SetInstance(setting);
  }
  // The registry and the setting are shared by the whole process, so both are emptied for the next
  // test.
  ~ResourceManagerTest() override {
    engine::BundleRegistry::Shared().UnloadAll();
    Quillmark::AssetBundleSetting::SetInstance({});
    resources->DisposeObject();
  }

  ResourceManager* resources = nullptr;
};

TEST_F(ResourceManagerTest, BundleLoadsNeedServerBundles) {
  // Bundle type None or Local: no bundle load answers, whatever is loaded.
  for (auto type : {Bundles::None, Bundles::Local}) {
    // The entry does exist in the loaded bundle, so the null answers come from the bundle type
    // alone.
    UseSetting(type, Sheet::None);
    EXPECT_EQ(resources->LoadBundle<std::string>(kBUNDLE::Scripts, "Scripts/VALUE", ".json"),
              nullptr);
    EXPECT_EQ(resources->LoadBundleJson(kBUNDLE::Scripts, "Scripts/VALUE"), std::nullopt);
  }
}

TEST_F(ResourceManagerTest, BundleJsonIsReadByPrefixPathAndExtensionFromTheLowerCaseBundle) {
  UseSetting(Bundles::Server, Sheet::Possible);
  // Prefix, path and extension are simply joined, and the result must equal the entry name used
  // when the archive was built.
  EXPECT_EQ(resources->BundleAssetPath("Scripts/VALUE", ".json"),
            "Assets/BundleResources/Scripts/VALUE.json");
  EXPECT_EQ(resources->LoadBundleJson(kBUNDLE::Scripts, "Scripts/VALUE"), R"([{"INDEX": 1}])");
  EXPECT_EQ(resources->LoadBundleJson("Scripts", "Scripts/VALUE"), R"([{"INDEX": 1}])");
  // Two different misses with one answer: here the bundle is loaded but has no such entry, and on
  // the next line no bundle of that name is loaded.
  EXPECT_EQ(resources->LoadBundleJson(kBUNDLE::Scripts, "Scripts/MISSING"), std::nullopt);
  EXPECT_EQ(resources->LoadBundleJson(kBUNDLE::Sounds, "Scripts/VALUE"), std::nullopt);
}

TEST_F(ResourceManagerTest, BundleTextReadsAnEntryOfAnyExtension) {
  UseSetting(Bundles::Server, Sheet::Possible);
  const std::string asset = R"({"m_ListOfSettingData": []})";
  std::map<std::string, std::vector<uint8_t>> entries;
  entries[std::string(kPrefix) + "Data/CostumeSettings.asset"] = {asset.begin(), asset.end()};
  // Added next to the fixture's bundle, so both can be read at the same time.
  engine::BundleRegistry::Shared().Add(
      engine::LoadedBundle::FromBytes("data", engine::BundleArchive::Build(entries)));
  EXPECT_EQ(resources->LoadBundleText("Data", "Data/CostumeSettings", ".asset"), asset);
  EXPECT_EQ(resources->LoadBundleText("Scripts", "Scripts/VALUE", ".json"), R"([{"INDEX": 1}])");
  EXPECT_EQ(resources->LoadBundleText("Data", "Data/Missing", ".asset"), std::nullopt);
  // The entry exists, but in another bundle. The lookup stays within the named one and does not
  // search the rest.
  EXPECT_EQ(resources->LoadBundleText("Costume", "Data/CostumeSettings", ".asset"), std::nullopt);
}

TEST_F(ResourceManagerTest, SheetModeAlwaysAnswersEmptyDesignTexts) {
  UseSetting(Bundles::Server, Sheet::Always);
  // Both texts exist, yet Always answers an empty text for them. That differs from the nullopt for
  // a missing file below, so a caller can tell the two apart.
  EXPECT_EQ(resources->LoadBundleJson(kBUNDLE::Scripts, "Scripts/VALUE"), "");
  EXPECT_EQ(resources->LoadResourceJson("Scripts/STRING_LOCAL"), "");
  UseSetting(Bundles::Server, Sheet::Possible);
  EXPECT_EQ(resources->LoadResourceJson("Scripts/STRING_LOCAL"), R"([{"INDEX": 1500}])");
  EXPECT_EQ(resources->LoadResourceJson("Scripts/MISSING"), std::nullopt);
}

TEST_F(ResourceManagerTest, ABundlesAtlasTakesItsPagePictureFromThatBundle) {
  UseSetting(Bundles::Server, Sheet::Possible);
  // Both loaders are registered before the load, which has to produce an atlas as well as the
  // texture it names.
  engine::RegisterTextureLoader(engine::Resources::Shared());
  ui::UIAtlas::RegisterLoader(engine::Resources::Shared());
  // The atlas names its page by full path without an extension; the bundle entry adds ".png".
  const std::string page = std::string(kPrefix) + "Atlas/IconsPage";
  const std::string atlas = R"({"texture": ")" + page +
                            R"(", "sprites": {"star": {"x": 0, "y": 0, "width": 4, "height": 2}}})";
  // The bundle's page is 4 by 2 and the one in the resource folder 8 by 8, so the size read at the
  // end tells which picture was used.
  const std::vector<uint8_t> png = engine::Picture(4, 2).EncodePng();
  std::map<std::string, std::vector<uint8_t>> entries;
  entries[std::string(kPrefix) + "Atlas/Icons.json"] = {atlas.begin(), atlas.end()};
  entries[page + ".png"] = png;
  engine::BundleRegistry::Shared().Add(
      engine::LoadedBundle::FromBytes("atlas", engine::BundleArchive::Build(entries)));
  // A page of the same name in the resource folder is not the bundle's.
  const std::vector<uint8_t> other = engine::Picture(8, 8).EncodePng();
  PutText(page + ".png", std::string(other.begin(), other.end()));

  std::shared_ptr<ui::UIAtlas> icons =
      resources->LoadBundleAtlas(kBUNDLE::Atlas, "Atlas/Icons", ".json");
  ASSERT_NE(icons, nullptr);
  ASSERT_NE(icons->Page(), nullptr);
  EXPECT_EQ(icons->Page()->Width(), 4);
  EXPECT_EQ(icons->Page()->Height(), 2);
  EXPECT_NE(icons->Find("star"), nullptr);
}

}  // namespace
