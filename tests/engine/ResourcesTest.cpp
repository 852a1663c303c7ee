/*
 * Tests finding and loading assets by path. A ResourceFolder maps a requested path and an asset
 * kind to a file entry under its root; Resources searches a list of such sources in order and
 * turns the entry into text, JSON, a settings record or an object made by a registered loader,
 * which it caches. The fixture writes a small real folder tree for each test. A failed lookup or
 * load gives an empty optional or a null pointer, so the tests compare against those.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/ResourceFolder.h"
#include "engine/resources/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::AssetKind;

struct BundleSetting {
  int32_t m_BundleType = 0;
  // The settings file written in SetUp leaves this member out, so TypedLoads can see the initial
  // value survive.
  std::string m_BundleResourcePath = "Assets/";
  QM_RECORD(BundleSetting, m_BundleType, m_BundleResourcePath)
};

// A small resource folder beside a file outside it.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set here and not in an initialiser, because root is declared before m_Temp and would be
    // built first.
    root = m_Temp.Path() / "Resources";
    Write("Prefabs/UI/Lobby/UILobby.json", R"({"name": "UILobby"})");
    Write("Scripts/STRING_LOCAL.json", "[1, 2]");
    Write("Scripts/Notes.txt", "plain text");
    Write("Textures/BG/Night.png", "PNGDATA");
    Write("Sounds/SFX/TOAST.ogg", "OGG");
    Write("Settings/AssetBundleSetting.json", R"({"m_BundleType": 1})");
    Write("Broken.json", "{");
    // Two entries share a path apart from the extension, so the requested kind has to decide
    // between them.
    Write("Mixed/Icon.png", "png");
    Write("Mixed/Icon.json", "{}");
    // Lies next to the root and not in it, as a real target for the paths that try to climb out.
    std::ofstream(m_Temp.Path() / "secret.txt") << "outside";
  }

  void Write(const std::string& entry, const std::string& content) {
    // An output stream does not create missing folders, so they have to exist before the file is
    // opened.
    std::filesystem::create_directories((root / entry).parent_path());
    std::ofstream(root / entry) << content;
  }

  std::filesystem::path root;

 private:
  test::TempFolder m_Temp;
  test::LogCapture m_Log;  // keeps the expected complaints out of the output
};

TEST_F(ResourcesTest, FolderLookupFindsPathsWithOrWithoutExtension) {
  engine::ResourceFolder folder(root);
  struct Case {
    const char* path;
    AssetKind kind;
    std::optional<std::string> entry;
  };
  // Matching ignores case, but the result has the spelling on disk. The kind limits the
  // extensions: a .txt is Text but not Template, and a .json is both. With Any, Mixed/Icon gives
  // the .json. A folder, a bare file name without its folders and an empty path find nothing.
  const Case cases[] = {
      {"Prefabs/UI/Lobby/UILobby", AssetKind::Template, "Prefabs/UI/Lobby/UILobby.json"},
      {"Prefabs/UI/Lobby/UILobby.json", AssetKind::Any, "Prefabs/UI/Lobby/UILobby.json"},
      {"prefabs/ui/LOBBY/uilobby", AssetKind::Any, "Prefabs/UI/Lobby/UILobby.json"},
      {"Scripts/Notes", AssetKind::Text, "Scripts/Notes.txt"},
      {"Scripts/Notes", AssetKind::Template, std::nullopt},
      {"Textures/BG/Night", AssetKind::Texture, "Textures/BG/Night.png"},
      {"Textures/BG/Night", AssetKind::Audio, std::nullopt},
      {"Sounds/SFX/toast", AssetKind::Audio, "Sounds/SFX/TOAST.ogg"},
      {"Mixed/Icon", AssetKind::Texture, "Mixed/Icon.png"},
      {"Mixed/Icon", AssetKind::Text, "Mixed/Icon.json"},
      {"Mixed/Icon", AssetKind::Any, "Mixed/Icon.json"},
      {"Prefabs/UI/Lobby", AssetKind::Any, std::nullopt},
      {"UILobby", AssetKind::Any, std::nullopt},
      {"", AssetKind::Any, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(folder.Find(c.path, c.kind), c.entry) << c.path;
}

TEST_F(ResourcesTest, NamesFromDataNeverLeaveTheIndex) {
  engine::ResourceFolder folder(root);
  // This file exists, so getting nothing back means the path was refused and not that the file was
  // absent.
  const std::string absolute = (root.parent_path() / "secret.txt").string();
  // The last three name entries that do exist, but with backslashes, a leading slash or "./"; they
  // are refused too, as just the plain relative form matches.
  const std::vector<std::string> paths = {"../secret",
                                          "../secret.txt",
                                          "Scripts/../../secret.txt",
                                          absolute,
                                          "..\\secret.txt",
                                          "Prefabs\\UI\\Lobby\\UILobby",
                                          "/Prefabs/UI/Lobby/UILobby",
                                          "./Scripts/Notes"};
  for (const std::string& path : paths) {
    EXPECT_EQ(folder.Find(path), std::nullopt) << path;
    EXPECT_EQ(folder.Read(path), std::nullopt) << path;
  }
}

TEST_F(ResourcesTest, TypedLoads) {
  engine::Resources resources({std::make_shared<engine::ResourceFolder>(root)});
  EXPECT_EQ(resources.LoadText("Scripts/Notes"), "plain text");
  EXPECT_EQ(resources.LoadJson("Scripts/STRING_LOCAL"), engine::Json::parse("[1, 2]"));
  EXPECT_EQ(resources.LoadTemplate("Prefabs/UI/Lobby/UILobby")->at("name"), "UILobby");
  // PNGDATA is seven bytes long.
  EXPECT_EQ(resources.LoadBytes("Textures/BG/Night")->size(), 7u);
  auto setting = resources.LoadSettings<BundleSetting>("Settings/AssetBundleSetting");
  ASSERT_TRUE(setting);
  EXPECT_EQ(setting->m_BundleType, 1);
  EXPECT_EQ(setting->m_BundleResourcePath, "Assets/");

  EXPECT_EQ(resources.LoadText("Textures/BG/Night"), std::nullopt);  // not a text entry
  EXPECT_EQ(resources.LoadJson("Broken"), std::nullopt);
  EXPECT_EQ(resources.LoadJson("Missing/Thing"), std::nullopt);
  EXPECT_EQ(resources.LoadSettings<BundleSetting>("Missing"), std::nullopt);
}

// Keeps just the byte count, which is enough to show that the loader received the content of the
// right entry.
struct Picture {
  size_t size = 0;
};

TEST_F(ResourcesTest, RegisteredLoadersAreCachedUntilUnused) {
  engine::Resources resources({std::make_shared<engine::ResourceFolder>(root)});
  int decodes = 0;
  // The counter is captured by reference, so it has to outlive the calls to this loader. Returning
  // null reports a failed decode.
  resources.RegisterLoader<Picture>(
      AssetKind::Texture, [&decodes](std::span<const uint8_t> bytes, std::string_view entry) {
        ++decodes;
        return entry == "Mixed/Icon.png" ? nullptr : std::make_shared<Picture>(bytes.size());
      });
  std::shared_ptr<Picture> first = resources.Load<Picture>("Textures/BG/Night");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size, 7u);
  // Another spelling of the path gives the same object without a second decode.
  EXPECT_EQ(resources.Load<Picture>("textures/bg/night"), first);
  EXPECT_EQ(decodes, 1);
  // This decode runs and fails, raising the count to 2. The next two requests stop before any
  // decoder.
  EXPECT_EQ(resources.Load<Picture>("Mixed/Icon"), nullptr);     // the decoder failed
  EXPECT_EQ(resources.Load<Picture>("Scripts/Notes"), nullptr);  // not a texture entry
  EXPECT_EQ(resources.Load<int>("Textures/BG/Night"), nullptr);  // no loader

  resources.UnloadUnused();
  EXPECT_EQ(resources.Load<Picture>("Textures/BG/Night"), first);  // still held here
  EXPECT_EQ(decodes, 2);                                           // the failed decode above
  // Dropping the last reference outside the cache lets UnloadUnused release the picture, so the
  // next load decodes again and the count reaches 3.
  first.reset();
  resources.UnloadUnused();
  EXPECT_EQ(resources.CachedCount(), 0u);
  EXPECT_TRUE(resources.Load<Picture>("Textures/BG/Night"));
  EXPECT_EQ(decodes, 3);
}

TEST_F(ResourcesTest, SourcesAreSearchedInOrder) {
  // Scripts/Notes exists in both folders and the source added first wins; Only exists just in the
  // second, so it is found by searching on.
  std::filesystem::path second = root.parent_path() / "Second";
  std::filesystem::create_directories(second / "Scripts");
  std::ofstream(second / "Scripts" / "Notes.txt") << "second";
  std::ofstream(second / "Only.txt") << "only";
  engine::Resources resources({std::make_shared<engine::ResourceFolder>(root)});
  auto source = std::make_shared<engine::ResourceFolder>(second);
  resources.AddSource(source);
  EXPECT_EQ(resources.LoadText("Scripts/Notes"), "plain text");
  EXPECT_EQ(resources.LoadText("Only"), "only");
  // The source is identified by its address, which is why the test keeps its own pointer to it.
  resources.RemoveSource(source.get());
  EXPECT_EQ(resources.LoadText("Only"), std::nullopt);
}

TEST_F(ResourcesTest, AnEntryMissingFromASourceIsReportedOncePerSourceAndPath) {
  engine::Resources resources({std::make_shared<engine::ResourceFolder>(root)});
  // These two are never added to resources; LoadFrom searches just the source it is handed.
  const engine::ResourceFolder bundle(root / "Scripts");
  const engine::ResourceFolder other(root / "Textures");
  // A capture of its own, so that the messages counted below start from here.
  test::LogCapture log;
  EXPECT_EQ(resources.LoadFrom<std::string>(bundle, "Notes")->size(), 10u);
  EXPECT_TRUE(log.Messages().empty()) << "a found entry says nothing";
  // Nine requests cover three pairs of source and path, so three messages are expected. Missing
  // counts once for each source, and the messages keep the order in which the pairs were first
  // asked for.
  for (int ask = 0; ask < 3; ++ask) {
    EXPECT_EQ(resources.LoadFrom<std::string>(bundle, "Missing"), nullptr);
    EXPECT_EQ(resources.LoadFrom<std::string>(other, "Missing"), nullptr);
    EXPECT_EQ(resources.LoadFrom<std::string>(bundle, "Gone"), nullptr);
  }
  ASSERT_EQ(log.Messages().size(), 3u);
  EXPECT_NE(log.Messages()[0].find("nothing found at Missing in "), std::string::npos);
  EXPECT_NE(log.Messages()[0].find("Scripts"), std::string::npos) << log.Messages()[0];
  EXPECT_NE(log.Messages()[1].find("Textures"), std::string::npos) << log.Messages()[1];
  EXPECT_NE(log.Messages()[2].find("nothing found at Gone"), std::string::npos);
}

}  // namespace
