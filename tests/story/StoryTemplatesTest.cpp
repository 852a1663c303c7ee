/*
 * Builds the talk box, choice and debug layers from the game's own templates and drives each one
 * directly, without an interpreter. Each is instantiated, initialized and then given data through
 * UpdateUI, in that order. The results are read back from named child objects, so renaming a child
 * in a template breaks the test as well.
 */
#include <gtest/gtest.h>

#include "app/Constants.h"
#include "story/choice/UISelect.h"
#include "story/debug/UIDebug.h"
#include "tests/story/StoryTestKit.h"

namespace storytest {
namespace {

using StoryTemplatesTest = StoryFixture;

// The game's templates make working layers: the talk box types into its own label, the
// choice layer pools its buttons, the debug layer keeps only its bar.
TEST_F(StoryTemplatesTest, LayersFromTheGameTemplatesWork) {
  engine::GameObject* talk =
      engine::Templates::Instantiate(Constants::kPREFAB_UI_VN_SCRIPT, nullptr);
  ASSERT_NE(talk, nullptr);
  auto* talkBox = talk->GetComponent<UIScript>();
  talkBox->Initialization();
  VNScriptData data;
  data.ENGLISH = "hi";
  data.TYPE = VNScriptData::kTYPE::BottomTalkBox;
  talkBox->UpdateUI(data, true, {});
  TypeOut();
  // The label's text carries colour tags around the typed letters, so they are stripped before
  // comparing.
  EXPECT_EQ(ui::StripMarkup(talk->Find("Script/TalkBox/Text")->GetComponent<ui::UILabel>()->Text()),
            "hi");
  EXPECT_EQ(talk->Find("Script/TalkBox")->transform().localPosition, (engine::Vec3{0, -470, 0}));

  engine::GameObject* select =
      engine::Templates::Instantiate(Constants::kPREFAB_UI_VN_SELECT, nullptr);
  ASSERT_NE(select, nullptr);
  auto* choice = select->GetComponent<UISelect>();
  choice->Initialization();
  // Two options should give two pooled slots, and the time limit of 3 should bring up the timer.
  choice->UpdateUI(ParseSelectList(R"([{"BUTTON_INDEX": 1}, {"BUTTON_INDEX": 2}])"), 3);
  EXPECT_EQ(choice->Slots().size(), 2u);
  EXPECT_TRUE(select->Find("Timer")->ActiveSelf());

  engine::GameObject* debugObject =
      engine::Templates::Instantiate(Constants::kPREFAB_UI_STORY_DEBUG, nullptr);
  ASSERT_NE(debugObject, nullptr);
  auto* debug = debugObject->GetComponent<UIDebug>();
  debug->Initialization();
  VNStoryData row;
  row.INDEX = 5;
  bool called = false;
  debug->UpdateUI(row, 20, [&called] { called = true; });
  // No frame has run since UpdateUI, so the callback has to come from within that call.
  EXPECT_TRUE(called);
  // Row 5 of 20 fills the bar to 5 / 20 = 0.25.
  EXPECT_FLOAT_EQ(debugObject->Find("Progress")->GetComponent<ui::UISprite>()->FillAmount(), 0.25f);
  EXPECT_FALSE(debugObject->Find("Index")->ActiveSelf());
}

}  // namespace
}  // namespace storytest
