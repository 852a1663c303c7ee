#include <gtest/gtest.h>

#include "tests/story/StoryTestKit.h"

namespace storytest {
namespace {

using kSTATE = Quillmark::VNScriptInterpreter::kSTATE;
using kSCRIPT_TYPE = Quillmark::VNScriptInterpreter::kSCRIPT_TYPE;
using kESCAPE = VNStoryData::kESCAPE;

// Short lines (one token per frame at 0.25 s frames).
constexpr const char* kPLAIN = R"([
  {"INDEX": 1, "SCRIPT": {"ENGLISH": "a"}},
  {"INDEX": 2, "SCRIPT": {"ENGLISH": "b"}},
  {"INDEX": 3, "SCRIPT": {"ENGLISH": "c"}, "ESCAPE": 1}])";

// Row 2 opens choice 7: option 1 reads rows 4-5, option 2 rows 6-7, then the common row 8.
constexpr const char* kBRANCHES = R"([
  {"INDEX": 1, "SCRIPT": {"ENGLISH": "start"}},
  {"INDEX": 2, "SCRIPT": {"ENGLISH": "choose"}, "SELECT": {"GROUP_CODE": 7}},
  {"INDEX": 3, "SCRIPT": {"ENGLISH": "unused"}},
  {"INDEX": 4, "SCRIPT": {"ENGLISH": "left", "SELECT_TYPE": 1}},
  {"INDEX": 5, "SCRIPT": {"ENGLISH": "left more", "SELECT_TYPE": 1}},
  {"INDEX": 6, "SCRIPT": {"ENGLISH": "right", "SELECT_TYPE": 2}},
  {"INDEX": 7, "SCRIPT": {"ENGLISH": "right more", "SELECT_TYPE": 2}},
  {"INDEX": 8, "SCRIPT": {"ENGLISH": "together"}},
  {"INDEX": 9, "SCRIPT": {"ENGLISH": "end"}, "ESCAPE": 1}])";
constexpr const char* kBRANCH_OPTIONS = R"([
  {"GROUP_CODE": 7, "SELECT_INDEX": 71, "BUTTON_INDEX": 3},
  {"GROUP_CODE": 7, "SELECT_INDEX": 72, "BUTTON_INDEX": 5}])";

using ScriptInterpreterTest = StoryFixture;

TEST_F(ScriptInterpreterTest, EpisodeWithoutRowOneIsNotPlayed) {
  for (const char* rows : {"[]", R"([{"INDEX": 2, "SCRIPT": {"ENGLISH": "x"}}])"}) {
    Load(rows);
    EXPECT_FALSE(story->Play(kSCRIPT_TYPE::Script)) << rows;
    EXPECT_EQ(story->State(), kSTATE::None);
    EXPECT_EQ(story->GetCurrentIndex(), 0);
  }
}

TEST_F(ScriptInterpreterTest, TapsFinishOneStageAtATimeThenAdvance) {
  Load(R"([
    {"INDEX": 1, "BG": {"IMAGE_NAME": "bg", "DURATION": 5},
     "SCREEN_EFFECT": {"DURATION": 5},
     "CHARACTER": [{"CODE": 2, "DURATION": 5}],
     "ILLUST": {"IMAGE_NAME": "pic", "DURATION": 5},
     "SCRIPT": {"ENGLISH": "A long line that types for a while"}},
    {"INDEX": 2, "SCRIPT": {"ENGLISH": "next"}}])");
  ASSERT_TRUE(story->Play(kSCRIPT_TYPE::Script));
  EXPECT_TRUE(background->EnableDirection());
  EXPECT_EQ(character->direction.started, 0);

  Tap();  // the background only
  EXPECT_EQ(background->finished, 1);
  EXPECT_TRUE(character->EnableDirection());
  EXPECT_TRUE(screen->EnableDirection());
  Tap();  // the characters and the screen effect
  EXPECT_EQ(character->finished, 1);
  EXPECT_EQ(screen->finished, 1);
  EXPECT_TRUE(illust->EnableDirection());
  Tap();  // the illustration; typing starts
  EXPECT_EQ(illust->finished, 1);
  EXPECT_TRUE(script->GetIsScriptDirection());
  Tap();  // the whole line at once
  EXPECT_FALSE(script->GetIsScriptDirection());
  EXPECT_EQ(ShownLine(), "A long line that types for a while");
  EXPECT_EQ(story->GetCurrentIndex(), 1);
  Tap();
  EXPECT_EQ(story->GetCurrentIndex(), 2);
}

TEST_F(ScriptInterpreterTest, HorizontalDragDoesNotAdvanceButVerticalDoes) {
  Load(kPLAIN);
  story->Play(kSCRIPT_TYPE::Script);
  TypeOut();  // the line is typed
  auto& input = h.scene().GetInput();
  input.QueueTouch({0, {100, 400}, {}, engine::TouchPhase::Began});
  h.Step();
  input.QueueTouch({0, {110, 400}, {}, engine::TouchPhase::Moved});
  h.Step();
  input.QueueTouch({0, {110, 400}, {}, engine::TouchPhase::Ended});
  h.Step();
  EXPECT_EQ(story->GetCurrentIndex(), 1);

  input.QueueTouch({0, {100, 400}, {}, engine::TouchPhase::Began});
  h.Step();
  input.QueueTouch({0, {109, 900}, {}, engine::TouchPhase::Ended});
  h.Step();
  EXPECT_EQ(story->GetCurrentIndex(), 2);
}

TEST_F(ScriptInterpreterTest, IgnoredTouchesNeverAdvance) {
  Load(kPLAIN);
  story->Play(kSCRIPT_TYPE::Script);
  TypeOut();
  story->ignoreTouches = true;
  Tap();
  EXPECT_EQ(story->GetCurrentIndex(), 1);
}

TEST_F(ScriptInterpreterTest, EscapeRowEndsTheEpisodeOnTheNextTapWithItsCode) {
  Load(kPLAIN);
  story->Play(kSCRIPT_TYPE::Script);
  TapUntilIndex(3);
  TypeOut();
  EXPECT_TRUE(story->endings.empty());
  Tap();
  ASSERT_EQ(story->endings.size(), 1u);
  EXPECT_EQ(story->endings[0], std::make_pair(kESCAPE::Success, false));
  EXPECT_FALSE(story->MoveToNext(false));  // the escape row holds the story
}

TEST_F(ScriptInterpreterTest, LastRowWithoutEscapeEndsWithNoneOnEachTap) {
  Load(R"([{"INDEX": 1, "SCRIPT": {"ENGLISH": "only"}}])");
  story->Play(kSCRIPT_TYPE::Script);
  TypeOut();
  Tap();
  Tap();
  ASSERT_EQ(story->endings.size(), 2u);
  EXPECT_EQ(story->endings[1], std::make_pair(kESCAPE::None, false));
}

class AutoModeTest : public StoryFixture, public ::testing::WithParamInterface<Quillmark::kAUTO> {};

TEST_P(AutoModeTest, AdvancesByItselfAndStopsOnTheEscapeRow) {
  Load(R"([
    {"INDEX": 1, "BG": {"IMAGE_NAME": "bg", "DURATION": -1}, "SCRIPT": {"ENGLISH": "ab"}},
    {"INDEX": 2, "SCRIPT": {"ENGLISH": "cd"}},
    {"INDEX": 3, "SCRIPT": {"ENGLISH": "ef"}, "ESCAPE": 3}])");
  story->SetAuto(GetParam());
  EXPECT_TRUE(script->IsEndTypingDelay());
  story->Play(kSCRIPT_TYPE::Script);
  // The endless background lasts the default second in auto mode, written into the row.
  EXPECT_EQ(background->durations.front(), 1.0f);
  EXPECT_EQ(story->EpisodeData().front().BG.DURATION, 1.0f);
  h.RunFor(6);
  EXPECT_EQ(story->GetCurrentIndex(), 3);
  EXPECT_EQ(story->Auto(), Quillmark::kAUTO::None);
  EXPECT_TRUE(story->endings.empty());
  Tap();
  ASSERT_EQ(story->endings.size(), 1u);
  EXPECT_EQ(story->endings[0].first, kESCAPE::Ending);
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, AutoModeTest,
                         ::testing::Values(Quillmark::kAUTO::Fast, Quillmark::kAUTO::Fast2x));

TEST_F(ScriptInterpreterTest, EndlessDirectionWithoutAutoWaitsForATap) {
  Load(R"([{"INDEX": 1, "BG": {"IMAGE_NAME": "bg", "DURATION": -1}, "SCRIPT": {"ENGLISH": "a"}},
           {"INDEX": 2, "SCRIPT": {"ENGLISH": "b"}}])");
  story->Play(kSCRIPT_TYPE::Script);
  h.RunFor(10);
  EXPECT_TRUE(background->EnableDirection());
  Tap();
  EXPECT_FALSE(background->EnableDirection());
}

TEST_F(ScriptInterpreterTest, ReadingOneBranchPassesOverTheOthers) {
  Load(kBRANCHES, kBRANCH_OPTIONS);
  story->Play(kSCRIPT_TYPE::Script);
  TapUntilIndex(2);
  EXPECT_EQ(story->State(), kSTATE::Select);
  ASSERT_TRUE(Choose(3));
  EXPECT_EQ(story->State(), kSTATE::SelectTalk);
  EXPECT_EQ(story->SelectType(), 1);
  TapUntilIndex(5);
  TypeOut();
  Tap();
  EXPECT_EQ(story->GetCurrentIndex(), 8);
  EXPECT_EQ(story->State(), kSTATE::Talk);
  EXPECT_EQ(story->SelectType(), 0);
}

TEST_F(ScriptInterpreterTest, OptionWithEmptyBranchGoesStraightToTheCommonRows) {
  Load(R"([
    {"INDEX": 1, "SCRIPT": {"ENGLISH": "choose"}, "SELECT": {"GROUP_CODE": 7}},
    {"INDEX": 2, "SCRIPT": {"ENGLISH": "stay", "SELECT_TYPE": 2}},
    {"INDEX": 3, "SCRIPT": {"ENGLISH": "together"}}])");
  story->Play(kSCRIPT_TYPE::Script);
  ASSERT_TRUE(Choose(2));
  EXPECT_EQ(story->GetCurrentIndex(), 3);
  EXPECT_EQ(story->State(), kSTATE::Talk);
}

TEST_F(ScriptInterpreterTest, ChoiceOnRowOneHoldsTapsUntilAnOptionIsTaken) {
  Load(R"([{"INDEX": 1, "SCRIPT": {"ENGLISH": "choose"}, "SELECT": {"GROUP_CODE": 7}},
           {"INDEX": 2, "SCRIPT": {"ENGLISH": "next"}}])",
       kBRANCH_OPTIONS);
  story->Play(kSCRIPT_TYPE::Script);
  EXPECT_EQ(story->State(), kSTATE::Select);
  TypeOut();
  Tap();
  Tap();
  EXPECT_EQ(story->GetCurrentIndex(), 1);
  story->Skip();
  EXPECT_EQ(story->GetCurrentIndex(), 1);
}

// Without a choice layer (or without options for the group) the row's choice is passed
// over and the story goes on.
TEST_F(ScriptInterpreterTest, ChoiceThatCannotOpenIsPassedOver) {
  Load(R"([{"INDEX": 1, "SCRIPT": {"ENGLISH": "choose"}, "SELECT": {"GROUP_CODE": 99}},
           {"INDEX": 2, "SCRIPT": {"ENGLISH": "next"}}])",
       kBRANCH_OPTIONS);
  story->Play(kSCRIPT_TYPE::Script);
  TypeOut();
  EXPECT_EQ(story->State(), kSTATE::Talk);
  Tap();
  EXPECT_EQ(story->GetCurrentIndex(), 2);
}

TEST_F(ScriptInterpreterTest, SkipStopsOnTheChoiceRowWithTheMergedRow) {
  Load(R"([
    {"INDEX": 1, "SCRIPT": {"ENGLISH": "one"}},
    {"INDEX": 2, "BG": {"IMAGE_NAME": "cave"}, "SOUND": {"SFX": "drip"}, "SCRIPT": {"ENGLISH": "two"}},
    {"INDEX": 3, "SCRIPT": {"ENGLISH": "three"}, "SELECT": {"GROUP_CODE": 7}},
    {"INDEX": 4, "SCRIPT": {"ENGLISH": "four"}}])",
       kBRANCH_OPTIONS);
  story->Play(kSCRIPT_TYPE::Script);
  story->effects.clear();
  story->Skip();
  EXPECT_EQ(story->GetCurrentIndex(), 3);
  EXPECT_EQ(story->State(), kSTATE::Select);
  EXPECT_EQ(story->effects, std::vector<std::string>{"drip"});  // once, from the merge
  TypeOut();
  EXPECT_EQ(ShownLine(), "three");
  story->Skip();  // refused in Select
  EXPECT_EQ(story->GetCurrentIndex(), 3);
}

// The endless screen effect and illustration of the first row are put in their end state
// before the merged row shows; finishing them does not run the rest of the first row.
TEST_F(ScriptInterpreterTest, SkipFinishesEveryRunningDirectionBeforeTheMergedRow) {
  Load(R"([
    {"INDEX": 1, "SCREEN_EFFECT": {"IMAGE_NAME": "fx", "DURATION": -1},
     "ILLUST": {"IMAGE_NAME": "pic", "DURATION": -1}, "SCRIPT": {"ENGLISH": "one"}},
    {"INDEX": 2, "SCRIPT": {"ENGLISH": "two"}},
    {"INDEX": 3, "SCRIPT": {"ENGLISH": "three"}}])");
  story->Play(kSCRIPT_TYPE::Script);
  ASSERT_TRUE(screen->EnableDirection());
  ASSERT_TRUE(illust->EnableDirection());
  const int charactersBefore = character->direction.started;
  story->Skip();
  EXPECT_EQ(screen->finished, 1);
  EXPECT_EQ(illust->finished, 1);
  EXPECT_EQ(background->finished, 0) << "a layer with no running direction is left alone";
  EXPECT_EQ(character->direction.started, charactersBefore + 1) << "only the merged row's";
  EXPECT_EQ(story->GetCurrentIndex(), 3);
  TypeOut();
  EXPECT_EQ(ShownLine(), "three");
}

TEST_F(ScriptInterpreterTest, SkipStopsOnTheEscapeRowAndDoesNothingAtTheLastRow) {
  Load(kPLAIN);
  story->Play(kSCRIPT_TYPE::Script);
  story->Skip();
  EXPECT_EQ(story->GetCurrentIndex(), 3);
  EXPECT_EQ(story->EscapeType(), kESCAPE::Success);
  const size_t effects = story->effects.size();
  story->Skip();
  EXPECT_EQ(story->effects.size(), effects);
}

// Skip inside branch 2: branch 1's lines never reach the accumulator, and a row of the
// branch that opens a choice stops the walk.
TEST_F(ScriptInterpreterTest, SkipInABranchMergesOnlyThatBranch) {
  Load(R"([
    {"INDEX": 1, "SCRIPT": {"ENGLISH": "choose"}, "SELECT": {"GROUP_CODE": 7}},
    {"INDEX": 2, "SCRIPT": {"ENGLISH": "caption 1", "SELECT_TYPE": 1}},
    {"INDEX": 3, "SCRIPT": {"ENGLISH": "caption 2", "SELECT_TYPE": 2}},
    {"INDEX": 4, "SCRIPT": {"ENGLISH": "branch 2 reads", "SELECT_TYPE": 2}},
    {"INDEX": 5, "SCRIPT": {"ENGLISH": "branch 1 secret", "SELECT_TYPE": 1},
     "BG": {"IMAGE_NAME": "secret"}},
    {"INDEX": 6, "SCRIPT": {"ENGLISH": "branch 2 asks", "SELECT_TYPE": 2},
     "SELECT": {"GROUP_CODE": 8}},
    {"INDEX": 7, "SCRIPT": {"ENGLISH": "common"}, "ESCAPE": 1}])",
       R"([{"GROUP_CODE": 7, "BUTTON_INDEX": 2}, {"GROUP_CODE": 7, "BUTTON_INDEX": 3},
           {"GROUP_CODE": 8, "BUTTON_INDEX": 6}, {"GROUP_CODE": 8, "BUTTON_INDEX": 6}])");
  story->Play(kSCRIPT_TYPE::Script);
  ASSERT_TRUE(Choose(3));  // option 2: its caption is row 3
  ASSERT_EQ(story->GetCurrentIndex(), 4);
  ASSERT_EQ(story->SelectType(), 2);
  background->images.clear();
  story->Skip();
  EXPECT_EQ(story->GetCurrentIndex(), 6);
  EXPECT_EQ(story->State(), kSTATE::Select);
  EXPECT_EQ(background->images, std::vector<std::string>{""});  // not branch 1's "secret"
  TypeOut();
  EXPECT_EQ(ShownLine(), "branch 2 asks");
}

// A skip during a running direction: the old row's direction ending later must not
// advance or re-run the chain of the merged row.
TEST_F(ScriptInterpreterTest, OldRowsEndCallbackIsIgnoredAfterASkip) {
  Load(R"([
    {"INDEX": 1, "BG": {"IMAGE_NAME": "bg", "DURATION": 5}, "SCRIPT": {"ENGLISH": "one"}},
    {"INDEX": 2, "SCRIPT": {"ENGLISH": "two"}},
    {"INDEX": 3, "SCRIPT": {"ENGLISH": "three"}, "SELECT": {"GROUP_CODE": 7}},
    {"INDEX": 4, "SCRIPT": {"ENGLISH": "four"}}])",
       kBRANCH_OPTIONS);
  story->Play(kSCRIPT_TYPE::Script);
  ASSERT_TRUE(background->EnableDirection());
  Quillmark::UIBaseVNLayer::EndCallback firstRowEnd = background->callbacks.front();
  story->Skip();
  TypeOut();
  const int started = character->direction.started;
  firstRowEnd();  // the first row's direction ends late
  TypeOut();
  EXPECT_EQ(character->direction.started, started);
  EXPECT_EQ(story->GetCurrentIndex(), 3);
  EXPECT_EQ(ShownLine(), "three");
}

// Leaving a branch with no common row after the branches ends the episode on each tap;
// the rows of the branches not taken are never shown.
TEST_F(ScriptInterpreterTest, LeavingABranchAtTheEndNeverPlaysABranchNotTaken) {
  struct Case {
    const char* name;
    int32_t caption;
    int tapsBeforeLeaving;
  };
  Load(R"([
    {"INDEX": 1, "SCRIPT": {"ENGLISH": "choose"}, "SELECT": {"GROUP_CODE": 7}},
    {"INDEX": 2, "SCRIPT": {"ENGLISH": "Left", "SELECT_TYPE": 1}},
    {"INDEX": 3, "SCRIPT": {"ENGLISH": "left", "SELECT_TYPE": 1}},
    {"INDEX": 4, "SCRIPT": {"ENGLISH": "Empty", "SELECT_TYPE": 2}},
    {"INDEX": 5, "SCRIPT": {"ENGLISH": "Right", "SELECT_TYPE": 3}},
    {"INDEX": 6, "SCRIPT": {"ENGLISH": "right", "SELECT_TYPE": 3}}])");
  for (const Case& c :
       {Case{"branch 1 read to its end", 2, 1}, Case{"empty branch 2 taken", 4, 0}}) {
    story->endings.clear();
    story->Play(kSCRIPT_TYPE::Script);
    TypeOut();
    Choose(c.caption);
    for (int i = 0; i < c.tapsBeforeLeaving + 3; ++i) {
      TypeOut();
      Tap();
      const std::string line = ShownLine();
      EXPECT_TRUE(line == "choose" || line == "left") << c.name << ": " << line;
    }
    EXPECT_GE(story->endings.size(), 3u) << c.name;
  }
}

// A press held while a choice row finishes typing is not carried into the branch: the
// tap on an option leaves the branch's first line typing.
TEST_F(ScriptInterpreterTest, PressHeldUntilTheOptionsShowIsDropped) {
  Load(kBRANCHES, kBRANCH_OPTIONS);
  story->Play(kSCRIPT_TYPE::Script);
  TapUntilIndex(2);
  h.scene().GetInput().QueueTouch({0, {360, 400}, {}, engine::TouchPhase::Began});
  TypeOut();  // held: the line types out and the options show
  h.TouchEnded(360, 400);
  h.scene().GetInput().QueueTouch({0, {360, 400}, {}, engine::TouchPhase::Began});
  h.Step();
  Choose(3);  // the option's own tap, released in the next frame
  h.TouchEnded(360, 400);
  EXPECT_EQ(story->GetCurrentIndex(), 4);
  EXPECT_TRUE(script->GetIsScriptDirection()) << "the first branch line is still typing";
}

// A choice row with an endless direction: taps finish it, so the options can show.
TEST_F(ScriptInterpreterTest, TapsFinishDirectionsOfAChoiceRowBeforeItsOptionsShow) {
  Load(R"([{"INDEX": 1, "BG": {"IMAGE_NAME": "bg", "DURATION": -1},
            "SCRIPT": {"ENGLISH": "choose"}, "SELECT": {"GROUP_CODE": 7}}])",
       kBRANCH_OPTIONS);
  story->Play(kSCRIPT_TYPE::Script);
  EXPECT_EQ(story->State(), kSTATE::Select);
  Tap();
  EXPECT_EQ(background->finished, 1);
  TypeOut();
  EXPECT_EQ(ShownLine(), "choose");
}

}  // namespace
}  // namespace storytest
