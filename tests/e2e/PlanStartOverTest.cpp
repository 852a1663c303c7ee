#include <gtest/gtest.h>

#include "data/store/DataManager.h"
#include "net/NetworkManager.h"
#include "tests/e2e/ScheduleLoopFixture.h"

namespace test {
namespace {

using PlanStartOverTest = ScheduleLoopTest;

// A plan sent over a half-finished one (its counters and end story still saved) starts at
// its first day: the old plan's counters and end story are gone from the stored document
// and the live one, and the plan opens with its start story instead of the old end story.
TEST_F(PlanStartOverTest, ANewPlanOverAHalfFinishedOneStartsAtItsFirstDay) {
  SignInGuest();
  Send({{"SCHEDULE_ACTIVE",
         {{"ORDER", 1}, {"FINISH_COUNT", 2}, {"SUCCESS_COUNT", 1}, {"END_STORY_INDEX", 11}}}});
  NetworkManager::Instance()->ReqStartSchedule({1001, 1004, 1015}, {});
  WaitForRequests();

  const engine::Json stored = Stored().at("SCHEDULE_ACTIVE");
  const ScheduleActive& live = DataManager::Instance()->UserData().SCHEDULE_ACTIVE;
  for (const char* counter : {"ORDER", "FINISH_COUNT", "SUCCESS_COUNT", "END_STORY_INDEX"})
    EXPECT_EQ(stored.value(counter, -1), 0) << counter;
  EXPECT_EQ(live.FINISH_COUNT, 0);
  EXPECT_EQ(live.SUCCESS_COUNT, 0);
  EXPECT_EQ(live.END_STORY_INDEX, 0);

  manager.PlaySchedule();
  ASSERT_FALSE(stories.empty());
  EXPECT_EQ(stories.back(), 14);  // the start story of schedule 1001
}

}  // namespace
}  // namespace test
