/*
 * Checks how a line becomes tokens, how the talk box types them frame by frame, and what it shows
 * around the line: speaker name, balloon and backlog entry. The first tests call the text
 * functions alone; the others hand a VNScriptData to UpdateUI, step frames and then read labels
 * and count end callbacks. Frame counts follow from the tokens: the opening colour tag takes a
 * frame like a letter does, so "abc" needs four. Two tests go through the interpreter instead, for
 * skipping and for auto mode.
 */
#include <gtest/gtest.h>

#include "data/store/DataManager.h"
#include "story/talk/LineText.h"
#include "story/talk/SpeakerPlacement.h"
#include "story/talk/SplitText.h"
#include "story/talk/StoryLineLog.h"
#include "tests/story/StoryTestKit.h"

namespace storytest {
namespace {

using Tokens = std::deque<std::string>;
using kSCRIPT_TYPE = Quillmark::VNScriptInterpreter::kSCRIPT_TYPE;

struct SplitCase {
  const char* line;
  Tokens tokens;
};

// The default colour opens the line unless the line starts with a colour of its own. It is closed
// before another colour and opened again after that one's [-], as in "Hi [FF0000]you[-]!", while
// bold tags leave it open. Brackets that form no tag, as in "[zz]", fall apart into single
// characters.
TEST(SplitTextTest, KeepsTagsWholeAndTheDefaultColourOpen) {
  const SplitCase cases[] = {
      {"Hi [FF0000]you[-]!",
       {"[FFFFFF]", "H", "i", " ", "[-]", "[FF0000]", "y", "o", "u", "[-]", "[FFFFFF]", "!"}},
      {"[00FF00]go[-]", {"[00FF00]", "g", "o", "[-]", "[FFFFFF]"}},
      {"[b]x[/b]y", {"[FFFFFF]", "[b]", "x", "[/b]", "y"}},
      {"a[b]b[/b]", {"[FFFFFF]", "a", "[b]", "b", "[/b]"}},
      {"[A][1F]", {"[FFFFFF]", "[-]", "[A]", "[1F]"}},
      {"[c]", {"[FFFFFF]", "[c]"}},
      {"가나", {"[FFFFFF]", "가", "나"}},
      {"[zz]", {"[FFFFFF]", "[", "z", "z", "]"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(Quillmark::SplitText(c.line, "[FFFFFF]"), c.tokens) << c.line;
  }
}

TEST(LineTextTest, PlaceholderIsReplacedLiterallyAndNamesCannotOpenTags) {
  EXPECT_EQ(Quillmark::ReplacePlaceholder("{0}, {0}! {1} {0", "Kim"), "Kim, Kim! {1} {0");
  // The inserted name is not searched again, so a player called "{0}" neither loops nor changes.
  EXPECT_EQ(Quillmark::ReplacePlaceholder("{0}", "{0}"), "{0}");
  const std::string escaped = Quillmark::EscapeLabelTags("[b]Bo[FF0000]");
  EXPECT_EQ(ui::StripMarkup(escaped), escaped);  // no tag is read out of it
  for (const std::string& token : Quillmark::SplitText(escaped, "[FFFFFF]")) {
    // Three bytes leave room for one UTF-8 character such as 가, while a colour tag has eight.
    // "[b]" is also three bytes long and would slip through, hence the check by name after this
    // one.
    EXPECT_TRUE(token == "[FFFFFF]" || token.size() <= 3) << token;  // characters only
    EXPECT_NE(token, "[b]");
  }
}

using TalkBoxTest = StoryFixture;

TEST_F(TalkBoxTest, TypesOneTokenPerFrameWhateverTheSpeed) {
  for (float speed : {0.0f, 1.0f, 50.0f}) {
    VNScriptData data;
    data.ENGLISH = "abc";
    data.SPEED = speed;
    int ends = 0;
    script->UpdateUI(data, true, [&ends] { ++ends; });
    EXPECT_TRUE(script->GetIsScriptDirection());
    // The first frame types only the colour tag, so no letter is visible yet.
    h.Step(1, 0.25f);
    EXPECT_EQ(scriptLabel->Text(), "[FFFFFF]") << speed;
    h.Step(3, 0.25f);
    EXPECT_EQ(ShownLine(), "abc");
    EXPECT_EQ(ends, 1) << "with the end delay off the callback comes with the last token";
    EXPECT_FALSE(script->EnableDirection());
  }
}

// At speed 0.5 a token takes 0.05 seconds, which the test splits into two frames of 0.025 to see
// that the time adds up across frames.
TEST_F(TalkBoxTest, SlowSpeedWaitsForTheTypingDelay) {
  VNScriptData data;
  data.ENGLISH = "ab";
  data.SPEED = 0.5f;
  script->UpdateUI(data, true, {});
  h.Step(1, 0.025f);  // half a token
  EXPECT_EQ(scriptLabel->Text(), "");
  h.Step(1, 0.025f);
  EXPECT_EQ(scriptLabel->Text(), "[FFFFFF]");
}

TEST_F(TalkBoxTest, EndDelayInAutoModeAndTapsOnAutoLines) {
  script->SetEndTypingDelay(true);
  VNScriptData data;
  data.ENGLISH = "ab";
  int ends = 0;
  script->UpdateUI(data, true, [&ends] { ++ends; });
  // Three frames type the colour tag, "a" and "b". Typing is over, but the end delay still holds
  // the callback back until the next frame.
  h.Step(3, 0.25f);
  EXPECT_FALSE(script->GetIsScriptDirection());
  EXPECT_EQ(ends, 0);
  h.Step(1, 0.25f);
  EXPECT_EQ(ends, 1);

  data.AUTO = true;
  script->UpdateUI(data, true, [&ends] { ++ends; });
  // Finishing has no effect on an AUTO line, which keeps typing.
  script->FinishDirection();
  EXPECT_TRUE(script->GetIsScriptDirection());
  data.AUTO = false;
  script->UpdateUI(data, true, [&ends] { ++ends; });
  script->FinishDirection();
  EXPECT_EQ(ShownLine(), "ab");
  // One end from the first line and one from the last. The AUTO line was replaced while typing, so
  // its callback never ran; the last line ended at once on FinishDirection, although the end delay
  // is still on.
  EXPECT_EQ(ends, 2);
}

TEST_F(TalkBoxTest, EmptyLineHidesAndCallsBackAtOnce) {
  VNScriptData data;
  // The tests read English, so a line with Korean text only counts as empty.
  data.KOREAN = "only Korean";
  int ends = 0;
  script->Show();
  script->UpdateUI(data, false, [&ends] { ++ends; });
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(script->gameObject().ActiveSelf());
}

// A backlog that keeps the English text as it receives it. The test only adds it to the scene and
// never links it to the talk box, which has to find it there by itself.
class RecordingLog : public engine::Component, public Quillmark::StoryLineLog {
 public:
  void UpdateUI(const VNScriptData& data) override { lines.push_back(data.ENGLISH); }
  std::vector<std::string> lines;
};

TEST_F(TalkBoxTest, PlayerNameGoesIntoTheLineEscapedAndSkippedLinesStayOutOfTheBacklog) {
  DataManager::Instance()->UserData().NAME = "[b]Jo";
  auto* log = h.scene().CreateObject("Log")->AddComponent<RecordingLog>();
  VNScriptData data;
  data.ENGLISH = "Hello {0}.";
  script->UpdateUI(data, false, {});
  script->FinishDirection();
  // If the name were read as markup, stripping would remove its [b] and the line would read "Hello
  // Jo."
  EXPECT_EQ(ShownLine(), Quillmark::EscapeLabelTags("Hello [b]Jo."));
  script->UpdateUI(data, true, {});
  // Two lines were shown but one was recorded, since the second argument differs between the
  // calls. The entry still has its {0}, so the name is filled in for display and not in the data.
  EXPECT_EQ(log->lines, std::vector<std::string>{"Hello {0}."});
}

// A malformed negative speed types like speed 1, so an AUTO line (which a tap cannot
// finish) still ends.
TEST_F(TalkBoxTest, NegativeSpeedStillTypesToTheEnd) {
  for (bool autoLine : {false, true}) {
    VNScriptData data;
    data.ENGLISH = "abc";
    data.SPEED = -2;
    data.AUTO = autoLine;
    int ends = 0;
    script->UpdateUI(data, true, [&ends] { ++ends; });
    // Exactly one frame for each of the four tokens, which is the pace of speed 1.
    h.Step(4, 0.25f);
    EXPECT_EQ(ShownLine(), "abc") << autoLine;
    EXPECT_EQ(ends, 1) << autoLine;
  }
}

// Hiding the talk box mid-line (the interpreter hides it before every row, a skip among
// them) clears the typing flag that the character layer reads.
TEST_F(TalkBoxTest, HidingWhileTypingClearsTheTypingFlag) {
  Load(R"([
    {"INDEX": 1, "SCRIPT": {"ENGLISH": "a long first line"}},
    {"INDEX": 2, "BG": {"IMAGE_NAME": "bg", "DURATION": 2}, "SCRIPT": {"ENGLISH": "b"}},
    {"INDEX": 3, "SCRIPT": {"ENGLISH": "c"}, "ESCAPE": 1}])");
  story->Play(kSCRIPT_TYPE::Script);
  // Two frames type two tokens, far from the end of the line, so the typing flag is still set when
  // the skip comes.
  h.Step(2);
  ASSERT_TRUE(story->GetIsScriptDirection());
  story->Skip();
  // The second row's background runs for 2 seconds and no frame has passed, so its own line can't
  // have started; a set flag could only be left over from the first line.
  ASSERT_TRUE(background->EnableDirection());
  EXPECT_FALSE(story->GetIsScriptDirection()) << "no line types while the background fades";
}

TEST_F(TalkBoxTest, ChangeEndTypingDelayFollowsAutoMode) {
  story->SetAuto(Quillmark::kAUTO::Fast);
  // The mode reaches the talk box through TestStory's OnChangedAuto, which notifies the linked
  // script layer.
  EXPECT_TRUE(script->IsEndTypingDelay());
  story->SetAuto(Quillmark::kAUTO::None);
  EXPECT_FALSE(script->IsEndTypingDelay());
}

}  // namespace
}  // namespace storytest

namespace storytest {
namespace {

// Puts one name code on the right and all others elsewhere. Like RecordingLog it is only added to
// the scene.
class FixedPlacement : public engine::Component, public Quillmark::SpeakerPlacement {
 public:
  bool IsRight(int32_t nameCode) const override { return nameCode == right; }
  int32_t right = 0;
};

TEST_F(TalkBoxTest, SpeakerNamePlateShowsThePlayerAndHidesForNarration) {
  DataManager::Instance()->UserData().NAME = "Jo";
  VNScriptData data;
  data.ENGLISH = "hi";
  data.NAME_CODE = 1;
  script->UpdateUI(data, true, {});
  EXPECT_TRUE(script->gameObject().Find("Name")->ActiveSelf());
  EXPECT_EQ(script->gameObject().Find("Name/Label")->GetComponent<ui::UILabel>()->Text(), "Jo");
  EXPECT_FALSE(script->gameObject().Find("Balloon")->ActiveSelf());
  // Narration comes second on purpose: the plate is already showing and has to be hidden again.
  data.NAME_CODE = 0;
  script->UpdateUI(data, true, {});
  EXPECT_FALSE(script->gameObject().Find("Name")->ActiveSelf());
}

// The player's name cannot open a tag in the name plate or the balloon name either.
TEST_F(TalkBoxTest, PlayerNameIsEscapedInTheNamePlateAndTheBalloon) {
  DataManager::Instance()->UserData().NAME = "[b]Jo[FF0000]";
  // Each pair is the IS_SCHEDULE flag and the label in which that kind of line shows its speaker.
  for (auto [schedule, label] : {std::pair{false, "Name/Label"}, {true, "Balloon/Name"}}) {
    VNScriptData data;
    data.ENGLISH = "hi";
    data.NAME_CODE = 1;
    data.IS_SCHEDULE = schedule;
    script->UpdateUI(data, true, {});
    const std::string shown = script->gameObject().Find(label)->GetComponent<ui::UILabel>()->Text();
    EXPECT_EQ(shown, Quillmark::EscapeLabelTags("[b]Jo[FF0000]")) << label;
    // Text that stripping leaves unchanged holds no tag.
    EXPECT_EQ(ui::StripMarkup(shown), shown) << label;
  }
}

TEST_F(TalkBoxTest, ScheduleBalloonTurnsTowardsASpeakerOnTheRight) {
  auto* placement = h.scene().CreateObject("Characters")->AddComponent<FixedPlacement>();
  placement->right = 5;
  VNScriptData data;
  data.ENGLISH = "over here";
  data.IS_SCHEDULE = true;
  data.NAME_CODE = 5;
  script->UpdateUI(data, true, {});
  TypeOut();
  auto* balloon = script->gameObject().Find("Balloon/BG")->GetComponent<ui::UISprite>();
  EXPECT_TRUE(script->gameObject().Find("Balloon")->ActiveSelf());
  EXPECT_EQ(balloon->SpriteName(), "balloon1");
  // Half a turn about the y axis mirrors the balloon picture.
  EXPECT_EQ(balloon->transform().localEulerAngles.y, 180.0f);
  EXPECT_EQ(balloon->transform().localPosition, (engine::Vec3{-105, 133, 0}));
  EXPECT_EQ(ui::StripMarkup(
                script->gameObject().Find("Balloon/Text")->GetComponent<ui::UILabel>()->Text()),
            "over here");

  // The same balloon is used again, so sprite and rotation from the speaker on the right must both
  // be undone.
  data.NAME_CODE = 1;  // the player, not on the right
  script->UpdateUI(data, true, {});
  EXPECT_EQ(balloon->SpriteName(), "balloon2");
  EXPECT_EQ(balloon->transform().localEulerAngles.y, 0.0f);
  EXPECT_EQ(script->gameObject().Find("Balloon/Text")->GetComponent<ui::UILabel>()->GetColor(),
            (engine::Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace storytest
