// Every music and effect key the shipped episodes name has its clip in the sounds bundle's
// source, where the bundle lookup finds it: music as BGM/<key>.ogg, effects as SFX/<key>.wav.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/json/Json.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBUNDLES = fs::path(QM_SOURCE_DIR) / "assets/Bundles";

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

}  // namespace
