// The story player over the shipped tables and templates: its music, the option bar's
// auto, log and skip buttons, and the backlog pausing the choice timer.

#include <gtest/gtest.h>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "framework/screens/ScreenTaps.h"
#include "framework/sound/SoundManager.h"
#include "screens/common/UITopBar.h"
#include "story/backlog/UIStoryLog.h"
#include "story/backlog/UIStoryLogSlot.h"
#include "story/choice/UISelect.h"
#include "story/debug/UIDebug.h"
#include "story/manager/StoryManager.h"
#include "story/option/UIStoryOption.h"
#include "tests/screens/common/StoryHudFixture.h"
#include "tests/screens/common/WidgetBounds.h"
#include "ui/UIScrollView.h"

namespace {

using Quillmark::GameManager;
using Quillmark::kAUTO;

constexpr int32_t kRADIO_STORY = 2;
constexpr int32_t kRADIO_CHOICE_ROW = 3;
constexpr int32_t kRADIO_TIMEOUT_BRANCH = 7;
constexpr int32_t kSHELVES_STORY = 21;  // music on row 1, its fade command on row 3
constexpr int32_t kSHELVES_FADE_ROW = 3;

using StoryOptionBarTest = test::StoryHudTest;

TEST_F(StoryOptionBarTest, MusicStartsFromItsRowAndTheFadeCommandFadesToSilenceThenStops) {
  Quillmark::SoundManager* sound = Quillmark::SoundManager::Instance();
  const float configured = DataManager::Instance()->ConfigData().BGM_VOLUMN;
  Story().PlayStory(kSHELVES_STORY, true, false);
  for (int i = 0; i < 200 && Story().GetCurrentIndex() != kSHELVES_FADE_ROW; ++i) {
    harness.Tap(360, 300);
    harness.Step(1, kFRAME);
  }
  ASSERT_EQ(Story().GetCurrentIndex(), kSHELVES_FADE_ROW);
  ASSERT_TRUE(Story().IsStopBGM());
  // Frames of 0.3 s do not divide the 2 s fade: its last frame overshoots.
  float last = configured;
  for (int i = 0; i < 6; ++i) {
    harness.Step(1, 0.3f);
    EXPECT_GE(sound->GetBGMVolume(), 0.0f);
    EXPECT_LE(sound->GetBGMVolume(), last);
    last = sound->GetBGMVolume();
  }
  harness.Step(3, 0.3f);
  EXPECT_FALSE(Story().IsStopBGM());
  EXPECT_FLOAT_EQ(sound->GetBGMVolume(), configured) << "the volume is given back";
}

TEST_F(StoryOptionBarTest, TheAutoButtonTogglesFastAutoAndSkipStopsOnTheChoice) {
  Story().PlayStory(kRADIO_STORY, true, false);
  harness.Step(5, kFRAME);
  UIStoryOption* bar = Screen<UIStoryOption>();
  ASSERT_NE(bar, nullptr);

  bar->OnTouchChangeAuto();
  EXPECT_EQ(Story().Auto(), kAUTO::Fast);
  harness.Step(200, kFRAME);  // no taps: the lines go on by themselves
  EXPECT_EQ(Story().GetCurrentIndex(), kRADIO_CHOICE_ROW);

  bar->OnTouchChangeAuto();
  EXPECT_EQ(Story().Auto(), kAUTO::None);

  Story().SetAuto(kAUTO::Fast2x);
  bar->OnTouchChangeAuto();
  EXPECT_EQ(Story().Auto(), kAUTO::Fast2x) << "the button only toggles fast auto";
  Story().SetAuto(kAUTO::None);

  Story().PlayStory(kRADIO_STORY, true, false);  // not ended, so not seen: plays again
  harness.Step(5, kFRAME);
  ASSERT_EQ(Story().GetCurrentIndex(), 1);
  Screen<UIStoryOption>()->OnTouchskip();
  EXPECT_EQ(Story().GetCurrentIndex(), kRADIO_CHOICE_ROW) << "skip stops on the choice";
}

// The top bar the lobby opened stays over a target story; the option bar and the backlog
// keep their buttons clear of it.
TEST_F(StoryOptionBarTest, TheLogButtonAndTheBacklogsCloseTakeTapsBesideTheTopBar) {
  GameManager::Instance()->Push<UITopBar>(Constants::kPREFAB_UI_COMMON_TOP_BAR);
  Story().PlayStory(kRADIO_STORY, true, false);
  harness.Step(5, kFRAME);
  ASSERT_TRUE(GameManager::Instance()->IsActive<UITopBar>());
  ASSERT_EQ(Story().GetCurrentIndex(), 1);

  Quillmark::TapCheck log;
  for (const char* button : {"Auto", "Log", "Skip"}) {
    const Quillmark::TapCheck check = Quillmark::CheckTap(*Part<UIStoryOption>(button));
    EXPECT_TRUE(check.tappable) << button << ": " << check.refusal;
    if (std::string(button) == "Log") log = check;
  }
  ASSERT_TRUE(log.tappable);
  harness.Tap(log.screenPoint.x, log.screenPoint.y);
  harness.Step(5, kFRAME);
  EXPECT_TRUE(GameManager::Instance()->IsActive<UIStoryLog>());
  EXPECT_EQ(Story().GetCurrentIndex(), 1) << "the tap does not reach the story";

  const Quillmark::TapCheck close = Quillmark::CheckTap(*Part<UIStoryLog>("Frame/Close"));
  ASSERT_TRUE(close.tappable) << close.refusal;
  harness.Tap(close.screenPoint.x, close.screenPoint.y);
  harness.Step(5, kFRAME);
  EXPECT_FALSE(GameManager::Instance()->IsActive<UIStoryLog>());
}

// The episode's progress bar shows between the top bar and the option bar's buttons; under
// the top bar only a strip of it showed through the bar's fill.
TEST_F(StoryOptionBarTest, TheProgressBarShowsBetweenTheTopBarAndTheOptionButtons) {
  GameManager::Instance()->Push<UITopBar>(Constants::kPREFAB_UI_COMMON_TOP_BAR);
  Story().PlayStory(kRADIO_STORY, true, false);
  harness.Step(120, kFRAME);  // the background fades in before the bar fills
  auto bounds = [](engine::GameObject* part) { return test::WidgetBounds(&part->transform()); };
  engine::GameObject* progress = Part<UIDebug>("Progress");
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->ActiveInHierarchy());
  EXPECT_LE(bounds(progress).yMax, bounds(Part<UITopBar>("Root/BG")).yMin);
  for (const char* button : {"Auto", "Log", "Skip"})
    EXPECT_GE(bounds(progress).yMin, bounds(Part<UIStoryOption>(button)).yMax) << button;
}

TEST_F(StoryOptionBarTest, DoubleSpeedAutoReachesTheChoiceSoonerThanFast) {
  auto framesToChoice = [this](kAUTO mode) {
    Story().PlayStory(kRADIO_STORY, true, false);
    Story().SetAuto(mode);
    int frames = 0;
    while (Story().GetCurrentIndex() != kRADIO_CHOICE_ROW && frames < 2000) {
      harness.Step(1, kFRAME);
      ++frames;
    }
    Story().EndStory();
    Story().SetAuto(kAUTO::None);
    return frames;
  };
  const int fast = framesToChoice(kAUTO::Fast);
  const int doubled = framesToChoice(kAUTO::Fast2x);
  EXPECT_LT(fast, 2000) << "fast auto reaches the choice";
  EXPECT_LT(doubled, fast);
}

TEST_F(StoryOptionBarTest, TheChoiceTimerPausesWhileTheBacklogIsOpenAndResumesAfter) {
  Story().PlayStory(kRADIO_STORY, true, false);
  TapUntilRow(kRADIO_CHOICE_ROW);
  harness.Step(40, kFRAME);
  auto* choice = GameManager::Instance()->GetObject<UISelect>();
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(choice->IsActiveTimer());

  Screen<UIStoryOption>()->OnTouchLog();
  harness.Step(5, kFRAME);
  ASSERT_TRUE(GameManager::Instance()->IsActive<UIStoryLog>());
  EXPECT_TRUE(choice->IsPauseTimer());
  harness.RunFor(20, kFRAME);
  EXPECT_EQ(Story().GetCurrentIndex(), kRADIO_CHOICE_ROW) << "no time-out behind the backlog";

  Screen<UIStoryLog>()->OnEscapeEvent();
  harness.Step(2, kFRAME);
  EXPECT_FALSE(choice->IsPauseTimer());
  harness.RunFor(11, kFRAME);
  EXPECT_EQ(Story().GetCurrentIndex(), kRADIO_TIMEOUT_BRANCH);
}

// A backlog longer than its panel opens on its newest lines, and does again after it was
// scrolled back and closed; its lines stay between openings.
TEST_F(StoryOptionBarTest, ALongBacklogReopensOnItsNewestLinesWhereverItWasLeft) {
  UIStoryLog* backlog = Screen<UIStoryLog>();
  ASSERT_NE(backlog, nullptr);
  auto* scroll = backlog->CacheGameObject().GetComponentInChildren<ui::UIScrollView>(true);
  ASSERT_NE(scroll, nullptr);
  for (int i = 0; i < 30; ++i) {
    VNScriptData line;
    line.NAME_CODE = i % 3 == 0 ? 0 : 2;
    line.ENGLISH = "Line " + std::to_string(i) + " of a long talk by the fire.";
    backlog->UpdateUI(line);
  }
  backlog->Show();
  harness.Step(2, kFRAME);
  const float newest = scroll->DragAmount();

  scroll->SetDragAmount(1 - newest);  // back to the first lines
  harness.Step(2, kFRAME);
  ASSERT_NEAR(scroll->DragAmount(), 1 - newest, 1e-3f) << "the lines outgrow the panel";
  backlog->OnEscapeEvent();
  harness.Step(2, kFRAME);
  backlog->Show();
  harness.Step(2, kFRAME);
  EXPECT_NEAR(scroll->DragAmount(), newest, 1e-3f);
  EXPECT_EQ(backlog->CacheGameObject().GetComponentsInChildren<UIStoryLogSlot>(false).size(), 30u);
}

}  // namespace
