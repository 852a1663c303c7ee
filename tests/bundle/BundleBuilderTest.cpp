/*
 * Builds bundles from a small source tree in a temporary folder and reads the written files back
 * through the engine's own loader. Source files go in under Bundles, and a build writes one folder
 * per version holding the bundles, a manifest bundle named by its hash, and BundleData.json. The
 * tests compare these three with each other and with the build result, then check repeatability,
 * rebuilding and refused input.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/LoadedBundle.h"
#include "engine/json/Json.h"
#include "tests/support/TempFolder.h"
#include "tools/bundle_builder/BundleBuilder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteSource(const fs::path& root, const std::string& relative, std::string_view text) {
  fs::create_directories((root / relative).parent_path());
  // Opening truncates, so writing the same path again replaces the content. The temporary stream
  // closes at the end of the statement, before a build can read the file.
  std::ofstream(root / relative, std::ios::binary) << text;
}

class BundleBuilderTest : public ::testing::Test {
 protected:
  // These files feed only some of the twelve bundles. The others have no source here and are still
  // expected in the output.
  void SetUp() override {
    WriteSource(Source(), "Scripts/VALUE.json", R"([{"INDEX": 10000}])");
    WriteSource(Source(), "Scripts/STORY/1.json", "[]");
    WriteSource(Source(), "Sounds/BGM/Main.ogg", "ogg");
    WriteSource(Source(), "Textures/BG/Room.png", "png");
    WriteSource(Source(), "Textures/ScreenEffect/Rain.png", "rain");
  }

  fs::path Source() const { return m_Folder.Path() / "Bundles"; }
  tools::BuildResult Build(const std::string& out, int version = 1) {
    // "Res/" is put in front of each entry name inside the bundles, so Scripts/VALUE.json is read
    // back as Res/Scripts/VALUE.json.
    return tools::BuildBundles({Source(), m_Folder.Path() / out, version, "Res/"});
  }
  fs::path VersionFolder(const std::string& out, int version = 1) const {
    return m_Folder.Path() / out / "AOS" / std::to_string(version);
  }

  test::TempFolder m_Folder;
};

TEST_F(BundleBuilderTest, WritesEveryBundleTheManifestAndTheList) {
  tools::BuildResult result = Build("out");
  ASSERT_TRUE(result.ok) << result.error;
  const fs::path folder = VersionFolder("out");

  std::optional<engine::Json> list = engine::ParseJson(ReadAll(folder / "BundleData.json"));
  ASSERT_TRUE(list);
  EXPECT_EQ((*list)["MANIFEST_NAME"], result.manifestName);
  EXPECT_EQ((*list)["HASH"], result.manifestName);
  // The total covers the content bundles only; the manifest bundle and the list itself are not
  // counted.
  uint64_t total = 0;
  for (const tools::BundleSource& source : tools::BundleSources()) {
    const std::string bytes = ReadAll(folder / source.bundle);
    EXPECT_EQ((*list)["BUNDLE_SIZE"][source.bundle], bytes.size()) << source.bundle;
    total += bytes.size();
  }
  EXPECT_EQ((*list)["TOTAL_SIZE"], total);
  EXPECT_EQ(tools::BundleSources().size(), 12u);

  const std::string manifestBytes = ReadAll(folder / result.manifestName);
  auto manifestBundle = engine::LoadedBundle::FromBytes(
      result.manifestName, std::vector<uint8_t>(manifestBytes.begin(), manifestBytes.end()));
  ASSERT_TRUE(manifestBundle);
  // The file name is the hash of the loaded manifest bundle, so a changed manifest also gets a new
  // name.
  EXPECT_EQ(manifestBundle->Hash().ToString(), result.manifestName);
  auto text = manifestBundle->Read(engine::BundleManifest::kEntryName);
  ASSERT_TRUE(text);
  auto manifest = engine::BundleManifest::Parse(std::string(text->begin(), text->end()));
  ASSERT_TRUE(manifest);
  ASSERT_EQ(manifest->bundles.size(), 12u);
  // The manifest must carry the same hash that the build reported for the bundle.
  EXPECT_EQ(manifest->Find("scripts")->hash, result.hashes.at("scripts"));

  const std::string scripts = ReadAll(folder / "scripts");
  auto bundle = engine::LoadedBundle::FromBytes(
      "scripts", std::vector<uint8_t>(scripts.begin(), scripts.end()));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Index().Entries(),
            (std::vector<std::string>{"Res/Scripts/STORY/1.json", "Res/Scripts/VALUE.json"}));
  // ScreenEffect lies under Textures but has a bundle of its own, so its file must be found there.
  const std::string effects = ReadAll(folder / "screeneffect");
  EXPECT_TRUE(engine::LoadedBundle::FromBytes("screeneffect", {effects.begin(), effects.end()})
                  ->Read("Res/Textures/ScreenEffect/Rain.png"));
}

TEST_F(BundleBuilderTest, BuildsAreReproducibleAndOneChangeMovesOneHash) {
  // Same source and version, different output folders: nothing about the destination may enter the
  // bytes.
  tools::BuildResult first = Build("a");
  tools::BuildResult second = Build("b");
  ASSERT_TRUE(first.ok && second.ok);
  EXPECT_EQ(first.manifestName, second.manifestName);
  // The folder walk takes in the manifest and the list as well as the bundles, so all of them must
  // match byte for byte.
  for (const auto& entry : fs::directory_iterator(VersionFolder("a"))) {
    EXPECT_EQ(ReadAll(entry.path()), ReadAll(VersionFolder("b") / entry.path().filename()))
        << entry.path().filename();
  }

  WriteSource(Source(), "Sounds/BGM/Main.ogg", "ogg, remastered");
  tools::BuildResult changed = Build("a", 2);
  ASSERT_TRUE(changed.ok);
  for (const auto& [name, hash] : first.hashes) {
    // Checks both directions at once: the hash of "sounds" must differ, and each other hash must
    // stay as it was.
    EXPECT_EQ(changed.hashes.at(name) == hash, name != "sounds") << name;
  }
  EXPECT_NE(changed.manifestName, first.manifestName);
}

TEST_F(BundleBuilderTest, ARebuildReplacesTheVersionFolder) {
  ASSERT_TRUE(Build("out").ok);
  // New script content changes the manifest's hash and so its file name. If the folder were only
  // written over, the old manifest would remain and the count would be 15 instead of 14.
  WriteSource(Source(), "Scripts/VALUE.json", "[]");
  tools::BuildResult rebuilt = Build("out");
  ASSERT_TRUE(rebuilt.ok);
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(VersionFolder("out"))) ++files;
  EXPECT_EQ(files, 12u + 2u) << "the old manifest bundle must not stay beside the new one";
}

TEST_F(BundleBuilderTest, AFileInNoBundleFolderIsAnError) {
  WriteSource(Source(), "Textures/Unknown/x.png", "png");
  tools::BuildResult result = Build("out");
  EXPECT_FALSE(result.ok);
  // The message has to name the stray file, so that whoever runs the build can find it.
  EXPECT_NE(result.error.find("Textures/Unknown/x.png"), std::string::npos);
  EXPECT_FALSE(tools::BuildBundles({m_Folder.Path() / "missing", m_Folder.Path(), 1, ""}).ok);
}

TEST_F(BundleBuilderTest, LinksAndNegativeVersionsAreRefused) {
  // This folder sits beside Bundles, so the builder can reach it only through a link.
  WriteSource(m_Folder.Path() / "outside", "secret.txt", "secret");
  struct Case {
    const char* name;
    fs::path link;
    fs::path target;
  };
  const Case cases[] = {
      {"linked file", Source() / "Scripts/secret.json", m_Folder.Path() / "outside/secret.txt"},
      {"linked folder", Source() / "Sounds/More", m_Folder.Path() / "outside"},
  };
  for (const Case& link : cases) {
    fs::create_symlink(link.target, link.link);
    const tools::BuildResult result = Build("out");
    EXPECT_FALSE(result.ok) << link.name;
    EXPECT_NE(result.error.find("links are not content"), std::string::npos) << result.error;
    // Each link is removed before the next is made, so each case fails on its own link and the
    // last build below starts from a clean tree.
    fs::remove(link.link);
  }
  EXPECT_FALSE(Build("out", -1).ok);
  // A refused version must not leave a folder behind.
  EXPECT_FALSE(fs::exists(m_Folder.Path() / "out/AOS/-1"));
  // The same tree builds once the links are gone, which shows that they caused the refusals.
  EXPECT_TRUE(Build("out").ok);
}

}  // namespace
