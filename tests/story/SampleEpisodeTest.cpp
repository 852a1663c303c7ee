/*
 * Plays the sample radio script from start to end through layers built from inline JSON templates.
 * SetUp links the choice and debug layers to the interpreter and loads the script with its option
 * list; each test then starts Play itself. One test reads by tapping and picks an option by hand,
 * the other skips ahead and lets the choice's timer run out. Both take the branch at row 7.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "story/choice/UISelect.h"
#include "story/choice/UISelectSlot.h"
#include "story/debug/UIDebug.h"
#include "tests/story/StoryTestKit.h"

namespace storytest {
namespace {

std::string ReadFile(const std::string& relative) {
  // A file that cannot be opened gives an empty string here, so a bad path only shows later, when
  // the text is parsed or played.
  std::ifstream in(std::string(QM_SOURCE_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The radio episode of the sample content, played from its script with the real talk box,
// choice and debug layers: lines, a timed choice, a branch and the escape row's ending.
class SampleEpisodeTest : public StoryFixture {
 protected:
  void SetUp() override {
    StoryFixture::SetUp();
    engine::Json layer = engine::Json::parse(R"({
      "name": "UISelect",
      "components": [ { "type": "UISelect", "fields": { "m_SelectPrefab": "SlotPrefab" } } ],
      "children": [ { "name": "SlotPrefab", "active": false,
                      "components": [ { "type": "UISelectSlot" } ] } ] })");
    // The slot template stays an inactive child, named by m_SelectPrefab; the slots the tests
    // touch come from Slots().
    choice = engine::Templates::InstantiateJson(layer, nullptr)->GetComponent<UISelect>();
    choice->Initialization();
    choice->Hide();
    engine::Json debugLayer = engine::Json::parse(R"({
      "name": "UIDebug", "components": [ { "type": "UIDebug",
        "fields": { "m_SpriteOfProgress": "Bar", "m_LabelOfIndex": "Index" } } ],
      "children": [ { "name": "Bar", "components": [ { "type": "UISprite" } ] },
                    { "name": "Index", "components": [ { "type": "UILabel" } ] } ] })");
    debug = engine::Templates::InstantiateJson(debugLayer, nullptr)->GetComponent<UIDebug>();
    debug->Initialization();
    // The link must exist before Play reaches row 3, since a choice without its layer is passed
    // over.
    story->LayerLinks().m_Select = choice;
    story->LayerLinks().m_Debug = debug;
    Load(ReadFile("assets/Bundles/Scripts/STORY/Target_Radio.json"),
         ReadFile("assets/Bundles/Scripts/SELECT.json"));
  }
  // Looks the bar up by its scene path, so the names in the debug layer's JSON must match.
  float Progress() { return h.Find("UIDebug/Bar")->GetComponent<ui::UISprite>()->FillAmount(); }

  UISelect* choice = nullptr;
  UIDebug* debug = nullptr;
};

TEST_F(SampleEpisodeTest, PlaysThroughAChoiceToItsEnding) {
  ASSERT_TRUE(story->Play(Quillmark::VNScriptInterpreter::kSCRIPT_TYPE::Script));
  EXPECT_FALSE(debug->gameObject().Find("Index")->ActiveSelf());
  TypeOut();
  EXPECT_EQ(ShownLine(), "A crackling voice came from the old radio.");
  // The bar shows the current row over the episode's 8 rows: 1/8 on row 1, and 1 on row 8.
  EXPECT_FLOAT_EQ(Progress(), 1.0f / 8.0f);
  Tap();
  TypeOut();
  EXPECT_EQ(ShownLine(), "...Any survivors? There are supplies at the north church...");
  Tap();
  TypeOut(20);  // inside the choice's 10 seconds
  // Typing has to finish before the options exist, and both asserts guard the Slots()[1] access
  // below.
  ASSERT_EQ(story->State(), Quillmark::VNScriptInterpreter::kSTATE::Select);
  ASSERT_EQ(choice->Slots().size(), 2u);
  Tap();  // taps do nothing while the choice is open
  EXPECT_EQ(story->GetCurrentIndex(), 3);

  // Calls the slot directly instead of tapping the screen; the second option leads to row 7,
  // passing over the other branch.
  dynamic_cast<UISelectSlot*>(choice->Slots()[1].Get())->OnTouch();  // "Switch the radio off"
  EXPECT_EQ(story->GetCurrentIndex(), 7);
  TypeOut();
  EXPECT_EQ(ShownLine(), "It could be a trap. Best to stay quiet for now.");
  Tap();
  TypeOut();
  EXPECT_EQ(story->GetCurrentIndex(), 8);
  EXPECT_EQ(story->State(), Quillmark::VNScriptInterpreter::kSTATE::Talk);
  EXPECT_FLOAT_EQ(Progress(), 1.0f);
  Tap();
  // Row 8 holds the story until this tap, which reports one ending.
  ASSERT_EQ(story->endings.size(), 1u);
  EXPECT_EQ(story->endings[0], std::make_pair(VNStoryData::kESCAPE::Success, false));
}

TEST_F(SampleEpisodeTest, SkipFromTheStartStopsOnTheChoiceAndTimeOutPicksAnOption) {
  story->Play(Quillmark::VNScriptInterpreter::kSCRIPT_TYPE::Script);
  // Skipping from row 1 passes over row 2 and stops at row 3, because a choice needs an answer.
  story->Skip();
  EXPECT_EQ(story->GetCurrentIndex(), 3);
  TypeOut(20);
  EXPECT_EQ(ShownLine(), "Should I answer?");
  ASSERT_TRUE(choice->IsActiveTimer());
  // Runs longer than the choice's 10-second limit, so the timer expires with no slot touched.
  h.RunFor(11);
  // Option 6102 (reward amount 1) is smaller than 6101 (amount 2): its branch is row 7.
  EXPECT_EQ(story->GetCurrentIndex(), 7);
}

}  // namespace
}  // namespace storytest
