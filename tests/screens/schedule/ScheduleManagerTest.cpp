/*
 * Checks ScheduleManager as the ledger of a running schedule: stat, reward and pay entries, finish
 * and success counts, the lack-of-coins flag, and the end story and death worked out from them
 * together with the player's data. The tests write through the manager and read back net values,
 * once through the player store as well. The manager is a single shared instance that also caches
 * the current schedule row, so a test that signs in another player must call Clear before it reads
 * the plan again.
 */
#include <gtest/gtest.h>

#include "tests/screens/schedule/ScheduleRulesFixture.h"

namespace {

class ScheduleManagerTest : public test::ScheduleRulesFixture {};

TEST_F(ScheduleManagerTest, LedgerMergesByKeyAndNetsRewardsAgainstPay) {
  manager.AddStat(210, -3);
  manager.AddStat(200, 2);
  // Added after stat 200 on purpose: the entry merges into the first one for 210, -3 - 4 = -7, and
  // keeps its place at the front of the list.
  manager.AddStat(210, -4);
  manager.AddReward(101, 50);
  manager.AddReward(0, 99);  // no item
  manager.AddReward(401, 1);
  manager.AddPay(101, 20);
  manager.AddPay(101, 20);
  manager.AddPay(0, 5);
  // Item 100 is paid but never rewarded, so its net is negative, -3.
  manager.AddPay(100, 3);

  ASSERT_EQ(manager.StateDataList().size(), 2u);
  EXPECT_EQ(manager.StateDataList()[0].INDEX, 210);
  EXPECT_EQ(manager.StateDataList()[0].QTY, -7);
  EXPECT_EQ(manager.GetStatQty(200), 2);
  EXPECT_EQ(manager.GetStatQty(209), 0);
  // Both payments count against the reward: 50 - 20 - 20 = 10.
  EXPECT_EQ(manager.GetItemQty(101), 10);
  EXPECT_EQ(manager.GetItemQty(100), -3);
  EXPECT_EQ(manager.GetItemQty(0), 0);

  // Rewards first, then the pay entries, merged by code.
  const std::vector<Item> items = manager.ItemDataList();
  // Three and not four, because entries with code 0 are dropped for pay as well as for rewards.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].ITEM_CODE, 101);
  EXPECT_EQ(items[0].QTY, 10);
  EXPECT_EQ(items[1].ITEM_CODE, 401);
  EXPECT_EQ(items[2].ITEM_CODE, 100);
  EXPECT_EQ(items[2].QTY, -3);
}

TEST_F(ScheduleManagerTest, IsTheStoresLedgerAndClearEmptiesIt) {
  Survivor(5, 0);
  manager.AddStat(209, -2);
  manager.FinishCount(2);
  manager.SuccessCount(1);
  // Written through the manager and read through the store, which shows that both reach the same
  // ledger.
  EXPECT_EQ(data.Ledger().GetStatQty(209), -2);
  EXPECT_EQ(data.Ledger().FinishCount(), 2);

  manager.IsLackCoin(true);
  manager.Clear();
  EXPECT_TRUE(manager.StateDataList().empty());
  EXPECT_TRUE(manager.ItemDataList().empty());
  EXPECT_EQ(manager.FinishCount(), 0);
  EXPECT_EQ(manager.SuccessCount(), 0);
  EXPECT_FALSE(manager.IsLackCoin());
}

TEST_F(ScheduleManagerTest, EndStoryFollowsSuccessesThenLackOfPay) {
  Table("SCHEDULE", R"([{"INDEX": 1, "SCHEDULE_STORY":
      {"START_STORY": 10, "END_STORY1": 11, "END_STORY2": 12, "END_STORY3": 13}}])");
  Survivor(5, 0, R"("SCHEDULE_LIST": {"0": {"INDEX": 1, "ORDER": 0}})");
  ASSERT_NE(manager.CurrentScheduleData(), nullptr);
  struct Case {
    int successes;
    bool isLackCoin;
    int endStory;
  };
  // Three successes give END_STORY2 even when the coins ran out. Below three, the lack of coins
  // decides: 2 successes give 13 with it and 11 without, the same 11 as for none.
  for (const Case& c : {Case{3, false, 12}, Case{3, true, 12}, Case{2, true, 13},
                        Case{2, false, 11}, Case{0, false, 11}}) {
    manager.SuccessCount(c.successes);
    manager.IsLackCoin(c.isLackCoin);
    EXPECT_EQ(manager.EndStoryIndex(), c.endStory) << c.successes << " " << c.isLackCoin;
  }
}

TEST_F(ScheduleManagerTest, ClearDropsTheCachedRowSoAnotherAccountReadsItsOwnPlan) {
  Table("SCHEDULE", R"([{"INDEX": 1}, {"INDEX": 2}])");
  Survivor(5, 0, R"("SCHEDULE_LIST": {"0": {"INDEX": 1, "ORDER": 0}})");
  ASSERT_EQ(manager.CurrentScheduleData()->INDEX, 1);

  // The new sign-in alone is not enough, as row 1 was cached by the read above. Clear makes the
  // next read look up the plan again and find row 2.
  Survivor(5, 0, R"("SCHEDULE_LIST": {"0": {"INDEX": 2, "ORDER": 0}})");
  manager.Clear();
  ASSERT_NE(manager.CurrentScheduleData(), nullptr);
  EXPECT_EQ(manager.CurrentScheduleData()->INDEX, 2);

  // This player has no plan at all, so the result must be null and not the row 2 left from before.
  Survivor(5, 0);
  manager.Clear();
  EXPECT_EQ(manager.CurrentScheduleData(), nullptr);
}

TEST_F(ScheduleManagerTest, DeathIsAnyLifeStatAtOrBelowZeroWithTheLedger) {
  Survivor(1, 0);
  EXPECT_FALSE(manager.IsDeath());
  // 1 - 1 = 0, and zero already counts as death. Adding the point back below undoes it.
  manager.AddStat(211, -1);
  EXPECT_TRUE(manager.IsDeath());
  manager.AddStat(211, 1);
  manager.AddStat(200, -50);  // an ordinary stat never kills
  EXPECT_FALSE(manager.IsDeath());

  // A life stat the survivor has no entry for counts 0.
  SignIn(R"({"STATE": {"209": {"INDEX": 209, "QTY": 5, "TYPE": 2}}})");
  // Drops the changes booked above, so the death can come only from the life stats missing in this
  // document.
  manager.Clear();
  EXPECT_TRUE(manager.IsDeath());
}

}  // namespace
