// Plays talk, speaker, balloon and choice rows through the game's story templates and
// draws each screen off-screen into story_captures/ of the test folder, for a person to
// look at. The checks here only keep every drawn widget on the 720 x 1280 screen.

#include <gtest/gtest.h>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "story/choice/UISelect.h"
#include "tests/story/StoryCapture.h"
#include "tests/story/StoryTestKit.h"
#include "ui/UICamera.h"
#include "ui/UIWidget.h"

namespace storytest {
namespace {

constexpr const char* kEPISODE = R"([
  {"INDEX": 1, "SCRIPT": {"ENGLISH": "벙커의 문이 천천히 열렸다. The shelter door slid open, and cold air rushed in.", "TYPE": 1}},
  {"INDEX": 2, "SCRIPT": {"ENGLISH": "누구 있어요? Is anybody out there?", "TYPE": 1, "NAME_CODE": 1}},
  {"INDEX": 3, "SCRIPT": {"ENGLISH": "오늘은 물을 찾아야 해. I need to find water today.", "NAME_CODE": 1, "IS_SCHEDULE": true}},
  {"INDEX": 4, "SCRIPT": {"ENGLISH": "어떻게 할까? What should I do?", "TYPE": 1}, "SELECT": {"GROUP_CODE": 7, "TIME_LIMIT": 10}},
  {"INDEX": 5, "SCRIPT": {"ENGLISH": "밖으로 나간다 Go outside", "SELECT_TYPE": 1}},
  {"INDEX": 6, "SCRIPT": {"ENGLISH": "went", "SELECT_TYPE": 1}},
  {"INDEX": 7, "SCRIPT": {"ENGLISH": "문을 잠근다 Lock the door", "SELECT_TYPE": 2}},
  {"INDEX": 8, "SCRIPT": {"ENGLISH": "locked", "SELECT_TYPE": 2}},
  {"INDEX": 9, "SCRIPT": {"ENGLISH": "조용히 기다린다 Wait quietly", "SELECT_TYPE": 3}},
  {"INDEX": 10, "SCRIPT": {"ENGLISH": "waited", "SELECT_TYPE": 3}, "ESCAPE": 1}])";
constexpr const char* kOPTIONS = R"([{"GROUP_CODE": 7, "BUTTON_INDEX": 5},
  {"GROUP_CODE": 7, "BUTTON_INDEX": 7}, {"GROUP_CODE": 7, "BUTTON_INDEX": 9}])";

class StoryCapturesTest : public StoryFixture {
 protected:
  void SetUp() override {
    StoryFixture::SetUp();
    OpenCaptureDisplay();
    DataManager::Instance()->UserData().NAME = "하늘 Haneul";
    h.scene().CreateObject("UICamera")->AddComponent<ui::UICamera>();
    script->gameObject().SetActive(false);  // the fixture's bare talk box is not drawn
    story->LayerLinks().m_Script = OpenLayer<UIScript>(Constants::kPREFAB_UI_VN_SCRIPT);
    story->LayerLinks().m_Select = OpenLayer<UISelect>(Constants::kPREFAB_UI_VN_SELECT);
    Load(kEPISODE, kOPTIONS);
    story->Play(Quillmark::VNScriptInterpreter::kSCRIPT_TYPE::Script);
  }
  void Capture(const std::string& name) {
    SaveStoryCapture(h.scene(), name);
    for (const auto& root : h.scene().Roots()) ExpectOnScreen(*root, name);
  }
  // Every widget shown lies inside the screen (centre origin, 720 x 1280).
  void ExpectOnScreen(engine::GameObject& object, const std::string& name) {
    if (!object.ActiveSelf()) return;
    for (ui::UIWidget* widget : object.GetComponents<ui::UIWidget>()) {
      for (engine::Vec2 corner : widget->WorldCorners()) {
        EXPECT_TRUE(corner.x >= -360.5f && corner.x <= 360.5f && corner.y >= -640.5f &&
                    corner.y <= 640.5f)
            << name << ": " << object.Name() << " at " << corner.x << ", " << corner.y;
      }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) ExpectOnScreen(*object.GetChild(i), name);
  }
};

TEST_F(StoryCapturesTest, TalkSpeakerBalloonAndChoiceRowsStayOnScreen) {
  TypeOut();
  Capture("talk_row.png");
  Tap();
  TypeOut();
  Capture("named_speaker.png");
  Tap();
  TypeOut();
  Capture("balloon_row.png");
  Tap();
  TypeOut(40);  // typed, the timer well inside its 10 s
  ASSERT_EQ(story->GetCurrentIndex(), 4);
  ASSERT_EQ(story->LayerLinks().m_Select->Slots().size(), 3u);
  Capture("three_options.png");
}

}  // namespace
}  // namespace storytest
