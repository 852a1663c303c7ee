/*
 * Raises story notices through the story manager's static event and checks that each one opens its
 * schedule screen, clears the ledger or starts the schedule. A notice comes back from Raise with
 * its taken flag, which tells whether the story has to wait for a screen. Both follow-ups add to
 * one counter, so closing the popup makes it 1 and closing the result screen makes it 2.
 */
#include <gtest/gtest.h>

#include "screens/schedule/UIScheduleActiveResult.h"
#include "screens/schedule/UIScheduleEnding.h"
#include "screens/schedule/UIScheduleSearchRewardPopup.h"
#include "story/manager/StoryManager.h"
#include "tests/screens/schedule/DayPlayFixture.h"

namespace {

using Quillmark::GameManager;
using test::DayPlayFixture;

StoryNotice Raise(StoryNotice notice) {
  StoryManager::OnStoryNotice.Raise(notice);
  return notice;
}

TEST_F(DayPlayFixture, TheStoryManagersNoticesOpenTheScheduleScreensAndKeepTheirFollowUps) {
  SignIn(1001, 20, 0);
  StoryNotice ending(kSTORY_NOTICE::OpenScheduleEnding);
  ending.value = 13040;
  EXPECT_TRUE(Raise(std::move(ending)).taken);
  EXPECT_NE(Text<UIScheduleEnding>("Frame/Desc"), "");

  int closed = 0;
  const RewardData reward{.TYPE = RewardData::kREWARD_TYPE::Item, .INDEX = 503, .QTY = 1};
  StoryNotice withReward(kSTORY_NOTICE::OpenScheduleSearchReward, [&closed] { ++closed; });
  // The notice holds only a pointer, so the reward is a local that lives until the test ends.
  withReward.reward = &reward;
  EXPECT_TRUE(Raise(std::move(withReward)).taken);
  Screen<UIScheduleSearchRewardPopup>()->OnEscapeEvent();
  EXPECT_EQ(closed, 1) << "the follow-up runs when the reward popup closes";
  EXPECT_FALSE(Raise(StoryNotice(kSTORY_NOTICE::OpenScheduleSearchReward)).taken)
      << "no reward: the story goes on at once";

  StoryNotice result(kSTORY_NOTICE::OpenScheduleActiveResult, [&closed] { ++closed; });
  EXPECT_TRUE(Raise(std::move(result)).taken);
  Screen<UIScheduleActiveResult>()->OnEscapeEvent();
  EXPECT_EQ(closed, 2);

  // Puts -3 in the ledger first, so the 0 read after ClearSchedule proves a reset.
  manager.AddStat(209, -3);
  EXPECT_TRUE(Raise(StoryNotice(kSTORY_NOTICE::ClearSchedule)).taken);
  EXPECT_EQ(manager.GetStatQty(209), 0);
  EXPECT_TRUE(Raise(StoryNotice(kSTORY_NOTICE::PlaySchedule)).taken);
  EXPECT_EQ(stories, std::vector<int32_t>{14}) << "the plan's schedule starts with its story";
}

}  // namespace
