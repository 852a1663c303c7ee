#include <gtest/gtest.h>

#include "app/Constants.h"
#include "screens/schedule/UIScheduleActive.h"
#include "screens/schedule/UIScheduleStateSlot.h"
#include "screens/tutorial/UITutorial.h"
#include "tests/screens/schedule/DayPlayFixture.h"
#include "ui/UITexture.h"
#include "ui/UIWidget.h"

namespace {

using test::DayPlayFixture;

constexpr int32_t kFIELD_HAND = 1001;    // no pay, +60 coins, stat 200 at 15 succeeds
constexpr int32_t kFIELD_HAND_2 = 1002;  // pays 10 coins a day

int32_t BarValue(UIScheduleActive& screen, int32_t index) {
  for (UIScheduleStateSlot* bar : screen.StatSlots()) {
    if (bar->GetIndex() == index) return bar->GetCurrentStat();
  }
  return -1;
}

TEST_F(DayPlayFixture, ThreeSuccessfulDaysPlayTheirClipsBookTheLedgerAndEndInThePerfectStory) {
  SignIn(kFIELD_HAND, 20, 0);
  manager.OpenScheduleActive(UIScheduleActive::kNOTIFY::UpdateSchedule);
  UIScheduleActive* screen = Screen<UIScheduleActive>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Text<UIScheduleActive>("Header/Title"), "Farm Support");
  EXPECT_EQ(Text<UIScheduleActive>("Header/Day"), "12");
  EXPECT_EQ(screen->AnimationName(), "ScheduleActiveSuccess");

  harness.RunFor(1.75);  // past the day's result, its bars still moving
  EXPECT_EQ(Text<UIScheduleActive>("Coin/Label"), "+60");
  EXPECT_EQ(manager.GetStatQty(210), -3);
  Capture("dayplay");

  harness.RunFor(7.5);
  EXPECT_EQ(manager.FinishCount(), 3);
  EXPECT_EQ(manager.SuccessCount(), 3);
  EXPECT_EQ(manager.GetItemQty(101), 180);
  EXPECT_EQ(manager.GetStatQty(200), 6);
  EXPECT_EQ(manager.GetStatQty(209), -3);
  EXPECT_EQ(stories, std::vector<int32_t>{12}) << "three successes choose END_STORY2";
  EXPECT_FALSE(Shown<UIScheduleActive>("Skip"));
}

TEST_F(DayPlayFixture, ASkipResolvesTheDaysButTheLastAndItsBarsShowOnlyTheLastResolvedChange) {
  SignIn(kFIELD_HAND, 20, 0);
  manager.OpenScheduleActive(UIScheduleActive::kNOTIFY::UpdateSchedule);
  UIScheduleActive* screen = Screen<UIScheduleActive>();
  harness.RunFor(1.75);  // day 1's result is applied already: the skip does not apply it again
  screen->OnTouchSkip();
  EXPECT_EQ(manager.FinishCount(), 2);
  EXPECT_EQ(manager.GetStatQty(210), -6);
  EXPECT_EQ(Text<UIScheduleActive>("Header/Day"), "14") << "day 3 plays";
  harness.RunFor(1.25);  // the skip's one bar effect ends; day 3's result is not in yet
  // The bar counts the change handed over last (day 2's) once shown, plus that pending
  // change: here that meets the ledger's -6 only because both days lose the same.
  EXPECT_EQ(BarValue(*screen, 210), 44);

  screen->OnTouchSkip();  // on the last day a skip does nothing
  EXPECT_EQ(manager.FinishCount(), 2);
  harness.RunFor(3);
  EXPECT_EQ(stories, std::vector<int32_t>{12});
  EXPECT_EQ(manager.GetStatQty(210), -9);
}

TEST_F(DayPlayFixture, APayNotCoveredEndsTheScheduleAtOnceWithTheLackOfPayStory) {
  SignIn(kFIELD_HAND_2, 0, 15);  // day 1 is covered, day 2 would need 20
  manager.OpenScheduleActive(UIScheduleActive::kNOTIFY::UpdateSchedule);
  EXPECT_TRUE(stories.empty());
  harness.RunFor(3.25);
  EXPECT_EQ(manager.FinishCount(), 1);
  if (manager.SuccessCount() == 0) {
    EXPECT_TRUE(manager.IsLackCoin());
    EXPECT_EQ(stories, std::vector<int32_t>{13});
    EXPECT_EQ(Text<UIScheduleActive>("Header/Day"), "14") << "DATE + 3 - FinishCount";
  } else {
    EXPECT_TRUE(stories.empty()) << "a success paid 100 coins, so day 2 is covered";
  }
}

TEST_F(DayPlayFixture, PlayScheduleStartsTheStartStoryResumesTheEndStoryAndNeverPlaysAFourthDay) {
  SignIn(kFIELD_HAND, 20, 0);
  manager.PlaySchedule();
  EXPECT_EQ(stories, std::vector<int32_t>{14});

  SignIn(kFIELD_HAND, 20, 0, R"(, "FINISH_COUNT": 3, "END_STORY_INDEX": 11)");
  manager.PlaySchedule();
  EXPECT_EQ(stories, (std::vector<int32_t>{14, 11}));

  // Closed between a third-day death and its end story: the days are over.
  SignIn(kFIELD_HAND, 20, 0, R"(, "FINISH_COUNT": 3, "SUCCESS_COUNT": 1)");
  manager.PlaySchedule();
  ASSERT_NE(Screen<UIScheduleActive>(), nullptr);
  EXPECT_EQ(manager.FinishCount(), 3);
  EXPECT_EQ(stories, (std::vector<int32_t>{14, 11, 11}));
  EXPECT_EQ(Screen<UIScheduleActive>()->AnimationName(), "") << "no day is played";
}

TEST_F(DayPlayFixture, AStartStoryWithoutARowReturnsToTheLobby) {
  SignIn(kFIELD_HAND, 20, 0);
  ScheduleStories::Play(999, false);
  EXPECT_TRUE(stories.empty());
  EXPECT_EQ(lobbyReturns, 1);
}

TEST_F(DayPlayFixture, TheFirstDayWaitsForTheDayPlayTutorial) {
  SignIn(kFIELD_HAND, 20, 0);
  UserData& user = DataManager::Instance()->UserData();
  std::erase_if(user.TUTORIAL, [](const Tutorial& seen) {
    return seen.TYPE == static_cast<int32_t>(TutorialData::kTYPE::ScheduleActive);
  });
  manager.OpenScheduleActive(UIScheduleActive::kNOTIFY::UpdateSchedule);
  EXPECT_TRUE(Quillmark::GameManager::Instance()->HasKey<UITutorial>());
  EXPECT_EQ(Screen<UIScheduleActive>()->AnimationName(), "") << "no day has started";
}

// The schedule's background picture is a whole screen: everything else of day play (the
// header, the stage frame, the coin box, the stat and reward panels and their bars) must
// draw above it, or the picture hides them.
TEST_F(DayPlayFixture, EveryPanelOfDayPlayDrawsAboveTheBackgroundPicture) {
  SignIn(kFIELD_HAND, 20, 0);
  manager.OpenScheduleActive(UIScheduleActive::kNOTIFY::UpdateSchedule);
  UIScheduleActive* screen = Screen<UIScheduleActive>();
  ASSERT_NE(screen, nullptr);
  engine::Transform* background = screen->transform().Find("BG");
  ASSERT_NE(background, nullptr);
  const int backgroundDepth = background->gameObject().GetComponent<ui::UITexture>()->Depth();
  size_t checked = 0;
  for (ui::UIWidget* widget : screen->gameObject().GetComponentsInChildren<ui::UIWidget>(true)) {
    const std::string& name = widget->gameObject().Name();
    if (&widget->gameObject() == &background->gameObject() || name == "Back") continue;
    EXPECT_GT(widget->Depth(), backgroundDepth) << name;
    ++checked;
  }
  EXPECT_GT(checked, 20u) << "the stat bars are among them";
}

}  // namespace
