/*
 * Plays the first-time tutorials end to end on two screen shapes: a nameless account names itself
 * in a popup, the lobby tutorial leads to the schedule screen, and the plan tutorial follows in
 * the same overlay. Taps go through the cameras the fixture sets up, and results are read both
 * from the screen and from the stored account data. The steps build on each other, so each wait
 * must finish before the next tap. A second, smaller test covers an account that has already
 * finished both tutorials.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/device/Device.h"
#include "framework/popup/UIPopUp.h"
#include "framework/screens/ScreenLookup.h"
#include "screens/common/UIInputName.h"
#include "screens/lobby/UILobby.h"
#include "screens/schedule/UISchedule.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorial.h"
#include "tests/screens/common/MenuFixture.h"
#include "ui/UICamera.h"
#include "ui/UIInput.h"

namespace {

using Quillmark::GameManager;

struct Device {
  const char* name;
  int width, height;
  float bottomShift;  // how far a bottom-anchored widget moves down, design pixels
};

// GoogleTest finds this by argument lookup and prints the device's name for the parameter instead
// of its raw bytes.
void PrintTo(const Device& device, std::ostream* out) {
  *out << device.name;
}

// A new account's first lobby on a device of the given size: the name popup, its tutorial,
// then the plan's, played through the real overlay with taps through the camera.
class UITutorialTest : public test::MenuTest, public ::testing::WithParamInterface<Device> {
 protected:
  // The canvas is computed from GameScreenSize and Ratio only after the device size and the design
  // size are set. Both cameras get that same canvas, so a tap and the overlay's search for its
  // target agree on positions.
  UITutorialTest() {
    const Device& device = GetParam();
    engine::Device::SetScreenSize(device.width, device.height);
    GameManager* screens = GameManager::Instance();
    screens->InitDefaultScreenSize(720, 1280, Quillmark::ScreenOrientation::Portrait);
    // The canvas the device shows: the design stretched to the screen's shape.
    const engine::Vec2 canvas{screens->GameScreenSize().x * screens->Ratio().x,
                              screens->GameScreenSize().y * screens->Ratio().y};
    engine::GameObject* root = harness.scene().FindByName("UIRoot");
    root->GetComponent<ui::UICamera>()->SetScreenSize(canvas);
    // The overlay looks for its targets through the tagged cameras, as the game's scene has.
    engine::GameObject* front = harness.scene().CreateObject("FrontUICamera", root);
    front->SetTag("FrontUICamera");
    front->AddComponent<ui::UICamera>()->SetScreenSize(canvas);
  }
  // The screen size is static state of engine::Device, so it is reset for the tests that follow.
  ~UITutorialTest() override { engine::Device::Reset(); }

  UITutorial* Tutorial() const { return Screen<UITutorial>(); }
  std::string Line() { return Text<UITutorial>("Script/Text"); }
  // Gives an empty string both when no overlay is open and when the current step has no target, so
  // an empty result alone does not show that a tutorial is running.
  std::string Target() {
    engine::GameObject* target = Tutorial() ? Tutorial()->TargetObject() : nullptr;
    return target ? target->Name() : "";
  }
  // The tutorial types the backend stores as finished, in order.
  std::vector<int32_t> FinishedTypes() {
    // Sorted as numbers because the stored keys are text, where "10" would come before "2". An
    // entry without a TYPE counts as 0.
    std::vector<int32_t> types;
    const engine::Json stored = Stored("TUTORIAL");
    for (const auto& [key, entry] : stored.items()) types.push_back(entry.value("TYPE", 0));
    std::sort(types.begin(), types.end());
    return types;
  }
  // Where the lifted target and its highlight stand, in the overlay's space.
  engine::Vec3 HighlightPosition() {
    return Part<UITutorial>("Target/Button").transform().Position();
  }
};

TEST_P(UITutorialTest, ASurvivorWithoutANameIsNamedThenTheLobbyAndPlanTutorialsPlayInOrder) {
  const float shift = GetParam().bottomShift;
  GameManager::Instance()->Push<UILobby>(Constants::kPREFAB_UI_LOBBY);
  harness.Step(2, kFRAME);
  ASSERT_NE(Screen<UIInputName>(), nullptr) << "a survivor without a name is named first";
  EXPECT_EQ(Tutorial(), nullptr);
  Part<UIInputName>("Frame/Input").GetComponent<ui::UIInput>()->SetValue("Hana");
  TapOn<UIInputName>("Frame/Confirm");
  Quillmark::UIPopUp* question = Quillmark::FrontPopup();
  ASSERT_NE(question, nullptr);
  // The last button of the question is the one that confirms: the name is stored and the tutorial
  // starts only after this tap.
  TapOn(question->Buttons().back()->CacheGameObject());
  StepUntil([this] { return Tutorial() != nullptr; });
  EXPECT_EQ(Screen<UIInputName>(), nullptr);
  EXPECT_EQ(Stored("NAME"), "Hana");
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Your name is now 'Hana'."});
  harness.Step(1, kFRAME);
  EXPECT_EQ(Line(), "This is our shelter. We have to last 180 days from today.");
  EXPECT_EQ(Target(), "");

  TapOn<UITutorial>("Dim");
  harness.Step(1, kFRAME);
  EXPECT_EQ(Line(), "Use the schedule button below to plan our days.");
  ASSERT_EQ(Target(), "Schedule") << "the step's point, moved with the bottom edge, finds it";
  // The button hangs from the bottom edge, so it is expected at -416 on the design screen and at
  // -416 - 140 = -556 on the tall one.
  EXPECT_FLOAT_EQ(HighlightPosition().y, -416 - shift);

  // A step that waits for its target ignores taps beside it.
  TapOn<UITutorial>("Dim");
  harness.Step(1, kFRAME);
  // Indices start at 0, so 1 is still the second step: the tap on the dimmed area did not advance
  // it.
  EXPECT_EQ(Tutorial()->Index(), 1);
  const std::vector<std::string> toasts = Toasts();
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Press the highlighted button."), toasts.end());

  TapOn<UITutorial>("Target/Button");
  // The overlay may still show the lobby's step while the plan screen opens, so the wait needs the
  // screen, the overlay and the plan's first line together.
  StepUntil([this] {
    return Screen<UISchedule>() && Tutorial() &&
           Line() == "Pick three schedules to fill the nine slots.";
  });
  StepUntilIdle();
  EXPECT_EQ(FinishedTypes(), std::vector<int32_t>{1});
  const engine::Json mail = Stored("MAIL");
  // Stops the test here if the mailbox is empty, because the next check dereferences its first
  // entry.
  ASSERT_EQ(mail.size(), 1u) << "the lobby's gift goes to the mailbox: " << mail.dump();
  EXPECT_EQ(mail.begin()->at("REWARD"), (engine::Json{{{"ITEM_CODE", 101}, {"QTY", 300}}}));
  EXPECT_EQ(Tutorial()->Type(), TutorialData::kTYPE::Schedule) << "queued, in the same overlay";

  TapOn<UITutorial>("Dim");
  harness.Step(1, kFRAME);
  EXPECT_EQ(Line(), "All right, let's start with this!");
  ASSERT_EQ(Target(), "Production");
  TapOn<UITutorial>("Target/Button");
  StepUntil([this] { return Tutorial() == nullptr; });
  // While highlighted, the tab hangs under the overlay. It has to be back under "Tabs" once the
  // overlay is gone, or it would be missing from its own screen.
  EXPECT_EQ(Part<UISchedule>("Tabs/Production").transform().Parent()->gameObject().Name(), "Tabs")
      << "the target went back under its own parent";
  // Type 1 was stored when the lobby tutorial ended, and 3 is added by the plan's.
  EXPECT_EQ(FinishedTypes(), (std::vector<int32_t>{1, 3}));
}

// The tall phone is 1080 / 720 = 1.5 times as wide as the design, so its height is 2340 / 1.5 =
// 1560 design pixels, 280 more than 1280. Half of that lies below the centre, which gives the
// shift of 140.
INSTANTIATE_TEST_SUITE_P(Phones, UITutorialTest,
                         ::testing::Values(Device{"design 720x1280", 720, 1280, 0},
                                           Device{"tall 1080x2340", 1080, 2340, 140}));

// Tutorials the account has already finished.
class TutorialManagerTest : public test::MenuTest {};

// Types 1 and 3 are stored as finished, so neither call may open the overlay. The lobby's callback
// still runs once, while the plan's is dropped, so a caller cannot rely on it to continue.
TEST_F(TutorialManagerTest, AFinishedTutorialOpensNothingAndOnlyTheLobbysCallsBack) {
  Change(R"({"TUTORIAL": {"1": {"TYPE": 1}, "3": {"TYPE": 3}}})");
  int lobbyCalls = 0, planCalls = 0;
  TutorialManager::Instance()->Play(TutorialData::kTYPE::Lobby, [&lobbyCalls] { ++lobbyCalls; });
  TutorialManager::Instance()->Play(TutorialData::kTYPE::Schedule, [&planCalls] { ++planCalls; });
  harness.Step(2, kFRAME);
  EXPECT_EQ(lobbyCalls, 1);
  EXPECT_EQ(planCalls, 0);
  EXPECT_EQ(Screen<UITutorial>(), nullptr);
}

}  // namespace
