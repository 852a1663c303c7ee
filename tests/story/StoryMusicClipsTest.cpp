// Every sound key has its clip where its lookup finds it: the keys the shipped episodes name
// in the sounds bundle's source, the code's own keys (kSOUND) in the resource folder and, for
// effects, in the sounds bundle too. Music is BGM/<key>.ogg, an effect SFX/<key>.wav.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/resources/AssetIndex.h"
#include "engine/util/Enum.h"
#include "framework/sound/kSOUND.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBUNDLES = fs::path(QM_SOURCE_DIR) / "assets/Bundles";
const fs::path kRESOURCES = fs::path(QM_SOURCE_DIR) / "assets/Resources";

engine::Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return engine::Json::parse(text.str(), nullptr, false);
}

TEST(StoryMusicClipsTest, EveryKeyOfTheShippedEpisodesHasItsClip) {
  // "" plays nothing and "1" is the stop command: neither names a clip.
  const auto isKey = [](const std::string& value) { return !value.empty() && value != "1"; };
  std::set<std::string> music, effects;
  for (const auto& entry : fs::directory_iterator(kBUNDLES / "Scripts/STORY")) {
    const engine::Json rows = ReadJson(entry.path());
    ASSERT_TRUE(rows.is_array()) << entry.path();
    for (const engine::Json& row : rows) {
      if (!row.contains("SOUND")) continue;
      const std::string bgm = row["SOUND"].value("BGM", std::string());
      const std::string sfx = row["SOUND"].value("SFX", std::string());
      if (isKey(bgm)) music.insert(bgm);
      if (isKey(sfx)) effects.insert(sfx);
    }
  }
  EXPECT_TRUE(music.contains("bgm_tension"));
  EXPECT_TRUE(effects.contains("sfx_radio_noise"));
  for (const std::string& key : music) {
    EXPECT_TRUE(fs::is_regular_file(kBUNDLES / "Sounds/BGM" / (key + ".ogg"))) << key;
  }
  for (const std::string& key : effects) {
    EXPECT_TRUE(fs::is_regular_file(kBUNDLES / "Sounds/SFX" / (key + ".wav"))) << key;
  }
}

// The files of a folder whose name without extension is the key, in any case: a resource
// lookup takes the key without extension and folds case, so a second one would be ambiguous.
std::vector<fs::path> ClipsOf(const fs::path& folder, const std::string& key) {
  std::vector<fs::path> clips;
  if (!fs::is_directory(folder)) return clips;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (engine::AsciiLower(entry.path().stem().string()) == engine::AsciiLower(key)) {
      clips.push_back(entry.path().filename());
    }
  }
  return clips;
}

// kSOUND lists its effects first; from LOBBY on its members are music. The code plays a key
// from the resource folder (PlayBGM, PlayEffect with a key) or an effect from the sounds
// bundle (PlayEffect with the bundle), so effects need a clip in both.
TEST(SoundKeyClipsTest, EveryKeyOfTheCodeHasItsClipInEachSourceItPlaysFrom) {
  for (const kSOUND sound : engine::EnumValues<kSOUND>()) {
    const std::string key(engine::EnumName(sound));
    const bool music = sound >= kSOUND::LOBBY;
    const std::string folder = music ? "Sounds/BGM" : "Sounds/SFX";
    const std::vector<fs::path> expected{key + (music ? ".ogg" : ".wav")};
    EXPECT_EQ(ClipsOf(kRESOURCES / folder, key), expected) << "resource folder: " << key;
    if (!music) {
      EXPECT_EQ(ClipsOf(kBUNDLES / folder, key), expected) << "sounds bundle: " << key;
    }
  }
}

}  // namespace
