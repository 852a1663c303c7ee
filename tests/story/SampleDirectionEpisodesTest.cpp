// The sample direction episodes, which together use every direction code of the four picture
// layers, played row by row through the interpreter and the game's layers as a player plays
// them: tapping each row soon after it shows (a tap finishes a running direction, the next
// one moves on), or waiting until its directions have played out before tapping on.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/story/GameLayersFixture.h"
#include "tests/support/LogCapture.h"

namespace storytest {
namespace {

constexpr float kFRAME = 1.0f / 30;

struct Play {
  const char* episode;
  int framesBeforeTap;
};

std::string ReadEpisode(const std::string& name) {
  std::ifstream in(std::string(QM_SOURCE_DIR) + "/assets/Bundles/Scripts/STORY/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SampleDirectionEpisodesTest : public GameLayersFixture,
                                    public ::testing::WithParamInterface<Play> {};

TEST_P(SampleDirectionEpisodesTest, PlaysEveryRowToTheEndingWithoutAnError) {
  const Play play = GetParam();
  test::LogCapture log;
  Load(ReadEpisode(play.episode));
  std::set<int32_t> rows;
  for (const VNStoryData& row : story->EpisodeData()) rows.insert(row.INDEX);
  ASSERT_FALSE(rows.empty());

  ASSERT_TRUE(story->Play(Quillmark::VNScriptInterpreter::kSCRIPT_TYPE::Script));
  std::set<int32_t> shown;
  // Enough taps for two on every row, with room for rows that ignore taps until they end.
  const size_t maxTaps = rows.size() * 6;
  for (size_t tap = 0; tap < maxTaps && story->endings.empty(); ++tap) {
    shown.insert(story->GetCurrentIndex());
    h.Step(play.framesBeforeTap, kFRAME);
    Tap();
    h.Step(1, kFRAME);
  }
  ASSERT_EQ(story->endings.size(), 1u) << "held at row " << story->GetCurrentIndex();
  EXPECT_EQ(story->endings[0].first, VNStoryData::kESCAPE::Success);
  EXPECT_EQ(shown, rows);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

std::string PlayName(const ::testing::TestParamInfo<Play>& info) {
  return std::string(info.param.episode) +
         (info.param.framesBeforeTap > 30 ? "_Waiting" : "_Tapping");
}

INSTANTIATE_TEST_SUITE_P(
    Episodes, SampleDirectionEpisodesTest,
    ::testing::Values(Play{"Sample_Background", 3}, Play{"Sample_Background", 150},
                      Play{"Sample_ScreenEffect", 3}, Play{"Sample_ScreenEffect", 150},
                      Play{"Sample_Character", 3}, Play{"Sample_Character", 150},
                      Play{"Sample_Illust", 3}, Play{"Sample_Illust", 150}),
    PlayName);

}  // namespace
}  // namespace storytest
