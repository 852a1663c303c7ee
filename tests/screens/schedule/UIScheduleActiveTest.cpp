#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Constants.h"
#include "screens/schedule/UIScheduleActive.h"
#include "screens/schedule/UIScheduleStateSlot.h"
#include "screens/tutorial/UITutorial.h"
#include "tests/screens/common/SourceBundles.h"
#include "tests/screens/schedule/DayPlayFixture.h"
#include "ui/UIPanel.h"
#include "ui/UITexture.h"
#include "ui/UIWidget.h"

namespace {

using test::DayPlayFixture;
using test::LoadSourceBundles;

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

// A world-space box of a widget (its four corners).
struct Box {
  float xMin, yMin, xMax, yMax;
  bool Inside(const Box& outer) const {
    return xMin >= outer.xMin && yMin >= outer.yMin && xMax <= outer.xMax && yMax <= outer.yMax;
  }
};
Box BoxOf(const ui::UIWidget& widget) {
  const auto corners = widget.WorldCorners();
  Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const engine::Vec2& corner : corners) {
    box = {std::min(box.xMin, corner.x), std::min(box.yMin, corner.y), std::max(box.xMax, corner.x),
           std::max(box.yMax, corner.y)};
  }
  return box;
}

// The day's scene (background, illustration, survivor, result) is drawn in the stage: each
// picture loads from its bundle, sits inside the stage frame as the clip plays, and the
// stage clips what is larger (a whole-screen background) to the frame.
TEST_F(DayPlayFixture, TheDaySceneHasItsPicturesAndStaysInsideTheStageFrame) {
  LoadSourceBundles(
      {{"bg", "Textures/BG"}, {"illust", "Textures/Illust"}, {"schedule", "Textures/Schedule"}});
  SignIn(kFIELD_HAND, 20, 0);
  manager.OpenScheduleActive(UIScheduleActive::kNOTIFY::UpdateSchedule);
  UIScheduleActive* screen = Screen<UIScheduleActive>();
  ASSERT_NE(screen, nullptr);
  auto widget = [&](const char* path) -> ui::UIWidget* {
    engine::Transform* found = screen->transform().Find(path);
    return found ? found->gameObject().GetComponent<ui::UIWidget>() : nullptr;
  };
  auto texture = [&](const char* path) {
    auto* picture = dynamic_cast<ui::UITexture*>(widget(path));
    return picture ? picture->MainTexturePicture() : nullptr;
  };
  ASSERT_NE(widget("StageFrame"), nullptr);
  const Box frame = BoxOf(*widget("StageFrame"));
  const ui::UIPanel* stage = ui::UIPanel::Find(widget("Stage/Illust")->gameObject());
  ASSERT_NE(stage, nullptr);
  ASSERT_TRUE(stage->WorldClipRect());
  const ui::UIPanel::WorldRect clip = *stage->WorldClipRect();
  EXPECT_TRUE((Box{clip.xMin, clip.yMin, clip.xMax, clip.yMax}.Inside(frame)));
  EXPECT_NE(texture("Stage/BG"), nullptr) << "bg_farm of bundle BG";
  EXPECT_EQ(ui::UIPanel::Find(widget("Stage/BG")->gameObject()), stage);

  std::vector<const engine::Texture*> userFrames;
  double elapsed = 0;
  for (double at : {0.1, 0.7, 1.3, 1.8, 2.2}) {  // frames 1, 4 and 6, the result, frame 8
    harness.RunFor(at - elapsed, 0.05f);
    elapsed = at;
    SCOPED_TRACE("at " + std::to_string(at) + " s");
    for (const char* path : {"Stage/Illust", "Stage/User"}) {
      ASSERT_NE(texture(path), nullptr) << path;
      EXPECT_TRUE(BoxOf(*widget(path)).Inside(frame)) << path;
      EXPECT_GT(widget(path)->Depth(), widget("Stage/BG")->Depth()) << path;
    }
    if (userFrames.empty() || userFrames.back() != texture("Stage/User").get()) {
      userFrames.push_back(texture("Stage/User").get());
    }
    if (Shown<UIScheduleActive>("Stage/Result")) {
      EXPECT_NE(texture("Stage/Result/Picture"), nullptr);
      EXPECT_TRUE(BoxOf(*widget("Stage/Result/Badge")).Inside(frame));
    }
  }
  EXPECT_EQ(userFrames.size(), 4u) << "the survivor switches to each of the clip's frames";
  EXPECT_TRUE(Shown<UIScheduleActive>("Reward/Empty")) << "no new item yet";
  Capture("dayplay-stage");
}

}  // namespace
