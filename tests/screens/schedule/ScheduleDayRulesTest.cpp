/*
 * Runs ScheduleDayRules, the rules for one day of a schedule, over small JSON tables: whether the
 * pay can be met, whether the day succeeds, what it books, and whether a story or a death follows.
 * A test signs in a survivor, builds a row, hands it with the manager to the rules, then reads the
 * effects from the returned result and the manager's ledger. The manager is one shared instance
 * whose entries pile up until Clear, so tests that loop over booking cases clear it for each one.
 * The random generator is shared as well, so the roll tests seed it just before CheckSuccess.
 */
#include <gtest/gtest.h>

#include "tests/screens/schedule/ScheduleRulesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class ScheduleDayRulesTest : public test::ScheduleRulesFixture {
 protected:
  // A seed whose first success roll (0 to 100) draws `draw`.
  static uint32_t SeedDrawing(int32_t draw) {
    // The search has no upper bound, so `draw` must lie in 0 to 100 or it never ends. Finding the
    // seed uses up its first draw, so callers have to seed again with the returned value before
    // rolling.
    for (uint32_t seed = 0;; ++seed) {
      engine::Random::Shared().Seed(seed);
      if (engine::Random::Shared().Range(0, 101) == draw) return seed;
    }
  }
};

TEST_F(ScheduleDayRulesTest, PayExactlyCoveredByCoinsAndUnsavedNetIsPlayed) {
  Survivor(5, 30);
  ScheduleDayRules rules(Row(R"("PAY": {"ITEM_CODE": 101, "QTY": 50})"), manager);
  manager.AddReward(101, 40);
  manager.AddPay(101, 20);  // 30 owned + 20 net = 50
  EXPECT_TRUE(rules.CheckPay());
  EXPECT_FALSE(manager.IsLackCoin());

  // One more coin of pay brings the net down to 40 - 21 = 19, and 30 + 19 = 49 no longer covers
  // the 50.
  manager.AddPay(101, 1);
  EXPECT_FALSE(rules.CheckPay());
  EXPECT_TRUE(manager.IsLackCoin());
  EXPECT_EQ(manager.EndStoryIndex(), 0);  // no row cached; the flag alone is tested above

  // A row that asks for item 0 is free. The manager still carries the lack of coins from the
  // failed check above, and a passed check has to leave that flag down.
  ScheduleDayRules free(Row(R"("PAY": {"ITEM_CODE": 0, "QTY": 0})"), manager);
  EXPECT_TRUE(free.CheckPay());
  EXPECT_FALSE(manager.IsLackCoin());
}

TEST_F(ScheduleDayRulesTest, MetConditionSucceedsWithoutRolling) {
  // The saved history gives group 300 a count of 6, and the rows below use the same GROUP_CODE, so
  // a MAIN 1 condition has something to compare with.
  Survivor(5, 0, R"("SCHEDULE": {"9": {"INDEX": 9, "GROUP_CODE": 300, "COUNT": 6}})");
  struct Case {
    const char* condition;
    bool isMet;
  };
  // MAIN 1 holds for a SUB up to the count of 6. MAIN 3 compares life stat 209, which is 5, with
  // QTY, so 5 is met and 6 is not. The survivor has no entry for stat 200, so asking for 1 of it
  // fails, and the unknown MAIN 9 fails even with zeros.
  const Case cases[] = {
      // A count compares SUB, whatever QTY says.
      {R"({"MAIN": 1, "SUB": 6, "QTY": 99})", true},
      {R"({"MAIN": 1, "SUB": 7, "QTY": 0})", false},
      {R"({"MAIN": 3, "SUB": 209, "QTY": 5})", true},
      {R"({"MAIN": 3, "SUB": 209, "QTY": 6})", false},
      {R"({"MAIN": 2, "SUB": 200, "QTY": 1})", false},
      {R"({"MAIN": 9, "SUB": 0, "QTY": 0})", false},
  };
  for (const Case& c : cases) {
    ScheduleDayRules rules(Row(std::string(R"("GROUP_CODE": 300, "SUCCESS_PROB": 0, )") +
                               R"("SUCCESS_CONDITION": )" + c.condition),
                           manager);
    // A draw of 1 fails a roll of rate 0, so only the condition can succeed.
    engine::Random::Shared().Seed(SeedDrawing(1));
    EXPECT_EQ(rules.CheckSuccess(), c.isMet) << c.condition;
  }
}

TEST_F(ScheduleDayRulesTest, RollSucceedsWhenTheDrawIsAtMostTheRate) {
  Survivor(5, 0);
  struct Case {
    int32_t rate;
    int32_t draw;
    bool isSuccess;
  };
  // The draw has 101 values, 0 to 100, and a draw equal to the rate wins. So rate 0 still succeeds
  // on a draw of 0, rate 40 wins at 40 and loses at 41, and rate 100 cannot fail.
  for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{40, 40, true},
                        Case{40, 41, false}, Case{100, 100, true}}) {
    ScheduleDayRules rules(Row(R"("SUCCESS_PROB": )" + std::to_string(c.rate)), manager);
    engine::Random::Shared().Seed(SeedDrawing(c.draw));
    EXPECT_EQ(rules.CheckSuccess(), c.isSuccess) << c.rate << " vs " << c.draw;
  }
}

TEST_F(ScheduleDayRulesTest, ResultBooksPayStatsAndLifeStatsWithFailLosses) {
  Survivor(50, 100);
  // Life stat 210 is listed twice, with 209 in between, to show that the bar changes merge by
  // index and keep the place of the first entry: -2 - 1 = -3, ahead of 209.
  const ScheduleData row = Row(R"("PAY": {"ITEM_CODE": 101, "QTY": 10},
      "REWARD": {"ITEM_CODE": 101, "QTY": 25},
      "STAT": [{"INDEX": 200, "QTY": 3}],
      "LIFE_STAT": [{"INDEX": 210, "QTY": -2}, {"INDEX": 209, "QTY": 1}, {"INDEX": 210, "QTY": -1}],
      "FAIL_LIFE_STAT": [{"INDEX": 209, "QTY": -4}])");
  ScheduleDayRules rules(row, manager);

  ScheduleDayResult success = rules.UpdateResult(true);
  EXPECT_EQ(manager.SuccessCount(), 1);
  // The ledger holds only unsaved changes, so the 100 coins owned are not in it: 25 - 10 = 15.
  EXPECT_EQ(manager.GetItemQty(101), 15);
  ASSERT_EQ(success.barChanges.size(), 3u);
  EXPECT_EQ(success.barChanges[0].INDEX, 200);
  EXPECT_EQ(success.barChanges[1].INDEX, 210);
  EXPECT_EQ(success.barChanges[1].QTY, -3);
  EXPECT_EQ(success.barChanges[2].QTY, 1);

  // The second day is booked on top of the first. Failure drops the reward, so coins go 15 - 10 =
  // 5, and adds the fail loss to the usual change of 209: 1 - 4 = -3. The stat gain is kept, so
  // 200 reaches 3 + 3 = 6, while 210 ends at -3 - 3 = -6 and 209 at 1 - 3 = -2.
  ScheduleDayResult failure = rules.UpdateResult(false);
  EXPECT_EQ(manager.SuccessCount(), 1);
  EXPECT_EQ(manager.GetItemQty(101), 5);  // the pay is booked on failure too
  EXPECT_EQ(failure.barChanges[2].QTY, -3);
  EXPECT_EQ(manager.GetStatQty(200), 6);
  EXPECT_EQ(manager.GetStatQty(210), -6);
  EXPECT_EQ(manager.GetStatQty(209), -2);
}

TEST_F(ScheduleDayRulesTest, WornToolCancelsLossesButNeverTurnsThemIntoGains) {
  Survivor(50, 0, R"("TOOL": {"ITEM_CODE": 501, "QTY": 1})");
  struct Case {
    int32_t delta;
    int32_t booked;
  };
  // Tool 501 gives 5 to life stat 210, which counts against a loss up to 0: -3 becomes 0 and not
  // 2, -8 becomes -3, and a gain of 2 stays as it is.
  for (const Case& c : {Case{-3, 0}, Case{-8, -3}, Case{2, 2}, Case{0, 0}}) {
    manager.Clear();
    ScheduleDayRules rules(
        Row(R"("LIFE_STAT": [{"INDEX": 210, "QTY": )" + std::to_string(c.delta) + "}]"), manager);
    const ScheduleDayResult result = rules.UpdateResult(false);
    EXPECT_EQ(manager.GetStatQty(210), c.booked) << c.delta;
    // A change that the tool cancels to 0 is still reported as a bar change.
    ASSERT_EQ(result.barChanges.size(), 1u);
    EXPECT_EQ(result.barChanges[0].QTY, c.booked);
  }
}

TEST_F(ScheduleDayRulesTest, BoxDrawPaysCoinsNewItemsAndOwnedToolsOrCostumesAsCoins) {
  // Each box holds a single prize, so the outcome does not depend on the random draw.
  Table("RANDOM_BOX", R"([
    {"INDEX": 801, "REWARD": [{"TYPE": 1, "INDEX": 101, "QTY": 70, "PROB": 1}]},
    {"INDEX": 802, "REWARD": [{"TYPE": 1, "INDEX": 701, "QTY": 1, "PROB": 1}]},
    {"INDEX": 803, "REWARD": [{"TYPE": 1, "INDEX": 401, "QTY": 2, "PROB": 1}]},
    {"INDEX": 804, "REWARD": [{"TYPE": 1, "INDEX": 501, "QTY": 1, "PROB": 1}]}])");
  const std::string owned =
      R"("ITEM": {"701": {"ITEM_CODE": 701, "QTY": 1}, "401": {"ITEM_CODE": 401, "QTY": 1}})";
  struct Case {
    int32_t box;
    bool isOwned;
    int32_t coins;
    int32_t newItem;
  };
  // Box 801 pays its 70 coins straight out. An owned 701 turns into 300 coins, the amount in the
  // fixture's VALUE table, while an owned 401, of another TYPE, brings no coins and is not listed
  // as new. Items not yet owned are listed as new.
  for (const Case& c : {Case{801, false, 70, 0}, Case{802, true, 300, 0}, Case{803, true, 0, 0},
                        Case{803, false, 0, 401}, Case{804, false, 0, 501}}) {
    // Signing in with "{}" leaves a player without items, so nothing owned in one case carries
    // over to the next.
    SignIn(c.isOwned ? "{" + owned + "}" : "{}");
    manager.Clear();
    ScheduleDayRules rules(
        Row(R"("REWARD": {"ITEM_CODE": )" + std::to_string(c.box) + R"(, "QTY": 1})"), manager);
    const ScheduleDayResult result = rules.UpdateResult(true);
    EXPECT_EQ(manager.GetItemQty(101), c.coins) << c.box;
    if (c.newItem == 0) {
      EXPECT_TRUE(result.newItems.empty()) << c.box;
    } else {
      ASSERT_EQ(result.newItems.size(), 1u) << c.box;
      EXPECT_EQ(result.newItems[0].ITEM_CODE, c.newItem);
      // Only the sign is checked, because the boxes give different amounts: 2 of 401 but 1 of 501.
      EXPECT_GT(manager.GetItemQty(c.newItem), 0);
    }
  }
}

TEST_F(ScheduleDayRulesTest, SameNewItemDrawnTwiceBeforeASaveIsPaidTwice) {
  Table("RANDOM_BOX",
        R"([{"INDEX": 803, "REWARD": [{"TYPE": 1, "INDEX": 401, "QTY": 2, "PROB": 1}]}])");
  Survivor(50, 0);
  ScheduleDayRules rules(Row(R"("REWARD": {"ITEM_CODE": 803, "QTY": 1})"), manager);
  // The first draw only reaches the ledger, not the player's saved items, so the second still
  // finds 401 new and books it again: 2 + 2 = 4.
  EXPECT_EQ(rules.UpdateResult(true).newItems.size(), 1u);
  EXPECT_EQ(rules.UpdateResult(true).newItems.size(), 1u);
  EXPECT_EQ(manager.GetItemQty(401), 4);
}

TEST_F(ScheduleDayRulesTest, BoxWithoutPrizeGivesNothingAndLogs) {
  Table("RANDOM_BOX", R"([{"INDEX": 805, "REWARD": []},
      {"INDEX": 806, "REWARD": [{"TYPE": 1, "INDEX": 999, "QTY": 1, "PROB": 1}]}])");
  Survivor(50, 0);
  // Three ways to have no prize: 805 has an empty reward list, 806 names item 999, which the ITEM
  // table lacks, and 807 has no row at all.
  for (int32_t box : {805, 806, 807}) {
    // A capture for each box makes every one of them log its own message.
    test::LogCapture log;
    manager.Clear();
    ScheduleDayRules rules(
        Row(R"("REWARD": {"ITEM_CODE": )" + std::to_string(box) + R"(, "QTY": 1})"), manager);
    const ScheduleDayResult result = rules.UpdateResult(true);
    EXPECT_TRUE(result.newItems.empty()) << box;
    EXPECT_TRUE(manager.ItemDataList().empty()) << box;
    EXPECT_FALSE(log.Messages().empty()) << box;
  }
}

TEST_F(ScheduleDayRulesTest, SearchStoryOnTheThirdDayOfASearchScheduleComesWithDeath) {
  Table("STORY_SEQ", R"([{"INDEX": 40, "TYPE": 4, "ORDER": 1}])");
  Survivor(1, 0);
  // With life stats at 1, the loss of 1 takes 209 to 0, which already counts as death.
  const ScheduleData search = Row(R"("TAB": 3, "LIFE_STAT": [{"INDEX": 209, "QTY": -1}])");
  struct Case {
    int32_t tab;
    int32_t finishCount;
    int32_t searchStory;
  };
  // The story needs both TAB 3 and a finish count of 3. Changing either one alone gives -1.
  for (const Case& c : {Case{3, 3, 40}, Case{3, 2, -1}, Case{1, 3, -1}}) {
    manager.Clear();
    ScheduleData row = search;
    row.TAB = c.tab;
    ScheduleDayRules rules(row, manager);
    rules.UpdateResult(true);
    // The finish count has to be set before UpdateEvent, which decides on the search story by it.
    manager.FinishCount(c.finishCount);
    // True in all three cases, since the death is an event by itself. Only SearchStoryIndex tells
    // whether a story comes with it.
    EXPECT_TRUE(rules.UpdateEvent());
    EXPECT_EQ(rules.SearchStoryIndex(), c.searchStory) << c.tab << " day " << c.finishCount;
    EXPECT_TRUE(rules.IsDeath());
  }
  // Clearing takes back the loss booked in the loop, so the survivor is alive again at 1. With no
  // search tab either, the third day brings no event.
  manager.Clear();
  ScheduleDayRules alive(Row(R"("TAB": 1)"), manager);
  manager.FinishCount(3);
  EXPECT_FALSE(alive.UpdateEvent());
}

}  // namespace
