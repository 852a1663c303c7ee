/*
 * Pins down how tables and player state together select content: offered schedules, stories,
 * endings, box prizes, performance steps and sold-out goods. Tests write small tables, sign in
 * with a matching document and then ask the TableManager, which depends on the player's data for
 * most of these choices. Story and ending rules can also take in the unsaved stat changes of a
 * running schedule, which a FixedLedger supplies once it is registered. Signing in again replaces
 * the document between cases, while the tables and the registered ledger stay.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/Random.h"
#include "tests/data/JsonText.h"
#include "tests/data/PlayerFixture.h"

namespace {

constexpr const char* kStates = R"([
  {"INDEX": 200, "TYPE": 1, "STATE": {"DEFAULT": 0, "MAX": 100}},
  {"INDEX": 201, "TYPE": 1, "STATE": {"DEFAULT": 0, "MAX": 100}},
  {"INDEX": 209, "TYPE": 2, "STATE": {"DEFAULT": 10, "MAX": 10}},
  {"INDEX": 210, "TYPE": 2, "STATE": {"DEFAULT": 10, "MAX": 10}},
  {"INDEX": 211, "TYPE": 2, "STATE": {"DEFAULT": 10, "MAX": 10}}])";

class SelectionRulesTest : public test::PlayerFixture {
 protected:
  SelectionRulesTest() {
    Table("STATE", kStates);
    // The worn costume adds 5 Strength.
    Table("ITEM", R"([{"INDEX": 700, "TYPE": 4, "STAT": [{"INDEX": 200, "QTY": 5}]}])");
  }

  // Keeps the order the rule returns, because the order of groups is part of what is checked.
  std::vector<int32_t> OfferedIndices(int32_t tab) {
    std::vector<int32_t> indices;
    for (const ScheduleData* row : tables.GetScheduleListData(tab)) indices.push_back(row->INDEX);
    return indices;
  }

  test::FixedLedger ledger;
};

// The number of met conditions in a group selects the row by position: one met gives the first
// row, two the second, three the third. A row can thus be offered although its own condition
// fails.
TEST_F(SelectionRulesTest, GradeLadderCountsMetConditionsPerGroupInGroupOrder) {
  // Group 301 stands first in the file but is offered after group 300; group 302 has one
  // row whose condition never holds; tab 2 rows are not offered on tab 1.
  Table("SCHEDULE", R"([
    {"INDEX": 11, "TAB": 1, "GROUP_CODE": 301, "CONDITION": {"MAIN": 1, "QTY": 0}},
    {"INDEX": 12, "TAB": 1, "GROUP_CODE": 301, "CONDITION": {"MAIN": 1, "QTY": 6}},
    {"INDEX": 1, "TAB": 1, "GROUP_CODE": 300, "CONDITION": {"MAIN": 2, "SUB": 200, "QTY": 0}},
    {"INDEX": 2, "TAB": 1, "GROUP_CODE": 300, "CONDITION": {"MAIN": 2, "SUB": 200, "QTY": 50}},
    {"INDEX": 3, "TAB": 1, "GROUP_CODE": 300, "CONDITION": {"MAIN": 3, "SUB": 209, "QTY": 5}},
    {"INDEX": 21, "TAB": 1, "GROUP_CODE": 302, "CONDITION": {"MAIN": 2, "SUB": 200, "QTY": 999}},
    {"INDEX": 31, "TAB": 2, "GROUP_CODE": 303}])");
  struct Case {
    const char* what;
    const char* document;
    std::vector<int32_t> offered;
  };
  // In the second case row 2 is offered with Strength 0, because rows 1 and 3 hold and two are
  // met. In the third, the counts 3 + 3 of group 301 reach the 6 that row 12 asks for. In the
  // last, -1 meets both Strength thresholds, and the missing stat 209 does not meet 5 in spite of
  // its DEFAULT of 10.
  const std::vector<Case> cases = {
      {"only the always-met conditions",
       R"({"STATE": {"209": {"INDEX": 209, "QTY": 1, "TYPE": 2}}})",
       {1, 11, 21}},
      // First and third conditions hold: the counter reaches 1, so the second row.
      {"first and third hold",
       R"({"STATE": {"209": {"INDEX": 209, "QTY": 5, "TYPE": 2}}})",
       {2, 11, 21}},
      // 46 Strength + 5 from the costume reaches 50; the life stat does not get it.
      {"all three hold with the costume bonus",
       R"({"COSTUME": {"ITEM_CODE": 700},
        "STATE": {"200": {"INDEX": 200, "QTY": 46, "TYPE": 1},
                  "209": {"INDEX": 209, "QTY": 5, "TYPE": 2}},
        "SCHEDULE": {"11": {"INDEX": 11, "GROUP_CODE": 301, "COUNT": 3},
                     "12": {"INDEX": 12, "GROUP_CODE": 301, "COUNT": 3}}})",
       {3, 12, 21}},
      // A negative stat meets every threshold.
      {"negative stat", R"({"STATE": {"200": {"INDEX": 200, "QTY": -1, "TYPE": 1}}})", {2, 11, 21}},
  };
  for (const Case& c : cases) {
    SignIn(c.document);
    EXPECT_EQ(OfferedIndices(1), c.offered) << c.what;
  }
  // Row 31 has no CONDITION and is still offered; a tab without rows gives an empty list.
  EXPECT_EQ(OfferedIndices(2), std::vector<int32_t>{31});
  EXPECT_TRUE(OfferedIndices(4).empty());
}

// With no condition met the first row is still offered, so a group does not vanish from the tab.
// In group 312 the MAIN 9 row adds nothing to the count even with QTY 0, otherwise row 6 would be
// offered.
TEST_F(SelectionRulesTest, GradeLadderWithNoUnlockedGradeOffersTheFirstAndPassesOverOtherMains) {
  Table("SCHEDULE", R"([
    {"INDEX": 1, "TAB": 3, "GROUP_CODE": 311, "CONDITION": {"MAIN": 1, "QTY": 3}},
    {"INDEX": 2, "TAB": 3, "GROUP_CODE": 311, "CONDITION": {"MAIN": 1, "QTY": 6}},
    {"INDEX": 5, "TAB": 3, "GROUP_CODE": 312, "CONDITION": {"MAIN": 1, "QTY": 0}},
    {"INDEX": 6, "TAB": 3, "GROUP_CODE": 312, "CONDITION": {"MAIN": 9, "QTY": 0}}])");
  SignIn("{}");
  EXPECT_EQ(OfferedIndices(3), (std::vector<int32_t>{1, 5}));
}

// Rows 1 and 3 share ORDER 5 and the later one wins. Row 4 would beat them with 9 but needs stat
// 201 at 10 while the player has 6. Row 5 has the greatest ORDER but another TYPE.
TEST_F(SelectionRulesTest, StoryChoiceTakesTheGreatestOrderAndTheLastAmongEquals) {
  Table("STORY_SEQ", R"([
    {"INDEX": 1, "TYPE": 4, "ORDER": 5},
    {"INDEX": 2, "TYPE": 4, "ORDER": 3},
    {"INDEX": 3, "TYPE": 4, "ORDER": 5},
    {"INDEX": 4, "TYPE": 4, "ORDER": 9, "IF": [{"TYPE": 1, "INDEX": 201, "QTY": 10}]},
    {"INDEX": 5, "TYPE": 3, "ORDER": 99}])");
  SignIn(R"({"STATE": {"201": {"INDEX": 201, "QTY": 6, "TYPE": 1}}})");
  EXPECT_EQ(tables.GetStoryIndexWithType(StorySeqTableData::kTYPE::Search, false), 3);

  // The running schedule's unsaved +4 counts only when asked for.
  ledger.stats = {{201, 4}};
  data.SetScheduleLedger(&ledger);
  EXPECT_EQ(tables.GetStoryIndexWithType(StorySeqTableData::kTYPE::Search, false), 3);
  EXPECT_EQ(tables.GetStoryIndexWithType(StorySeqTableData::kTYPE::Search, true), 4);
  // No row has the Target type here, and -1 reports that there is no choice.
  EXPECT_EQ(tables.GetStoryIndexWithType(StorySeqTableData::kTYPE::Target, true), -1);
}

// Row 2 needs a day from 10 to 12: DATE 9 plus one finished day gives 10. Row 1 needs group 311 in
// the plan, which names schedule 40, so the SCHEDULE table is needed to find its group.
TEST_F(SelectionRulesTest, StoryChoiceReadsThePlanAndTheRunningScheduleDays) {
  Table("SCHEDULE", R"([{"INDEX": 40, "GROUP_CODE": 311}])");
  Table("STORY_SEQ", R"([
    {"INDEX": 1, "TYPE": 1, "MEET_SCHEDULE": [{"INDEX": 311}]},
    {"INDEX": 2, "TYPE": 1, "DATE_RANGE": {"LEAST": 10, "MAX": 12}}])");
  SignIn(R"({"DATE": 9, "SCHEDULE_ACTIVE": {"FINISH_COUNT": 1}})");
  EXPECT_EQ(tables.GetStoryIndexWithType(StorySeqTableData::kTYPE::Target, false), 2);
  // This document has no finished day, so the day is 9 and row 2 drops out, leaving the planned
  // schedule to decide.
  SignIn(R"({"DATE": 9, "SCHEDULE_LIST": {"0": {"INDEX": 40, "ORDER": 0}}})");
  EXPECT_EQ(tables.GetStoryIndexWithType(StorySeqTableData::kTYPE::Target, false), 1);
}

// A row scores its listed stats when they are all at or below 0, and otherwise 0. Among scoring
// rows the smaller ORDER wins before the score is compared, so with everything at 0 row 51 beats
// row 50 despite the latter's 2. Row 53 has the smallest ORDER but is of another type.
TEST_F(SelectionRulesTest, DeathEndingScoresLifeStatsAtOrBelowZeroWithTheLedger) {
  Table("STORY_SEQ", R"([
    {"INDEX": 50, "TYPE": 5, "ORDER": 2, "IF": [{"TYPE": 2, "INDEX": 210}, {"TYPE": 2, "INDEX": 211}]},
    {"INDEX": 51, "TYPE": 5, "ORDER": 1, "IF": [{"TYPE": 2, "INDEX": 209, "QTY": 99}]},
    {"INDEX": 52, "TYPE": 5, "ORDER": 1, "IF": [{"TYPE": 1, "INDEX": 210}]},
    {"INDEX": 53, "TYPE": 4, "ORDER": 0, "IF": [{"TYPE": 2, "INDEX": 210}]}])");
  struct Case {
    int32_t health, food, water, foodDelta;
    int32_t expected;
  };
  // Food 0 and Water 4 score 0 for row 50; both at 0 score 2. Row 52 reads Food too and
  // has the smaller ORDER; row 51 needs Health at or below 0.
  const std::vector<Case> cases = {
      {5, 4, 4, 0, 0}, {5, 4, 4, -4, 52}, {5, 0, 4, 0, 52}, {0, 4, 4, 0, 51}, {0, 0, 0, 0, 51}};
  data.SetScheduleLedger(&ledger);
  for (const Case& c : cases) {
    SignIn(R"({"STATE": {"209": {"INDEX": 209, "QTY": )" + std::to_string(c.health) +
           R"(, "TYPE": 2}, "210": {"INDEX": 210, "QTY": )" + std::to_string(c.food) +
           R"(, "TYPE": 2}, "211": {"INDEX": 211, "QTY": )" + std::to_string(c.water) +
           R"(, "TYPE": 2}}})");
    // The ledger is registered by address, so new values take effect without registering it again.
    ledger.stats = {{210, c.foodDelta}};
    EXPECT_EQ(tables.GetDeathEndingStoryIndex(), c.expected)
        << c.health << "/" << c.food << "/" << c.water << " food change " << c.foodDelta;
  }
  // With equal ORDER the score decides: stats missing from the empty document count as 0, so row
  // 60 scores 2 against 1 for row 61.
  Table("STORY_SEQ", R"([
    {"INDEX": 60, "TYPE": 5, "ORDER": 1, "IF": [{"INDEX": 210}, {"INDEX": 211}]},
    {"INDEX": 61, "TYPE": 5, "ORDER": 1, "IF": [{"INDEX": 210}]}])");
  SignIn("{}");
  ledger.stats.clear();
  EXPECT_EQ(tables.GetDeathEndingStoryIndex(), 60);
}

// The weights 1, 1 and 2 split the line into 0 to 1, 1 to 2 and 2 to 4, and a point on an inner
// border belongs to the prize after it. The end point 4.0 lies past the last range and still has
// to give a prize.
TEST(RandomBoxDrawTest, APointFallsOnTheWeightedPrizeAndTheTopEndOnTheLast) {
  RandomBoxData box = RandomBoxData::FromJson(test::JsonOf(R"({"INDEX": 800, "REWARD": [
      {"INDEX": 1, "PROB": 1}, {"INDEX": 2, "PROB": 1}, {"INDEX": 3, "PROB": 2}]})"));
  EXPECT_FLOAT_EQ(box.TotalWeight(), 4.0f);
  for (auto [r, prize] : std::vector<std::pair<float, int32_t>>{
           {0.0f, 1}, {0.5f, 1}, {1.0f, 2}, {1.5f, 2}, {2.0f, 3}, {3.99f, 3}, {4.0f, 3}}) {
    ASSERT_NE(box.PickReward(r), nullptr);
    EXPECT_EQ(box.PickReward(r)->INDEX, prize) << r;
  }
  // A box without rewards has no last prize to fall back on, so callers must expect null.
  EXPECT_EQ(RandomBoxData{}.PickReward(0.0f), nullptr);
}

TEST_F(SelectionRulesTest, BoxDrawGivesAPrizeOfTheBoxAndNoneForABoxTheTablesLack) {
  Table("RANDOM_BOX", R"([{"INDEX": 800, "REWARD": [{"TYPE": 1, "INDEX": 401, "QTY": 2, "PROB": 1},
                                                    {"TYPE": 1, "INDEX": 402, "QTY": 1, "PROB": 3}]},
                          {"INDEX": 801, "REWARD": []}])");
  // A fixed seed makes the draws repeatable. With weights 1 and 3, missing prize 401 in 50 draws
  // has a chance below one in a million, so both prizes are expected.
  engine::Random::Shared().Seed(7);
  std::set<int32_t> drawn;
  for (int i = 0; i < 50; ++i) {
    std::optional<RewardData> prize = tables.GetRandomBoxReward(800);
    ASSERT_TRUE(prize.has_value());
    drawn.insert(prize->INDEX);
  }
  EXPECT_EQ(drawn, (std::set<int32_t>{401, 402}));
  // An empty box and an unknown one both give no prize, so a caller cannot tell them apart by the
  // result.
  EXPECT_FALSE(tables.GetRandomBoxReward(801).has_value());
  EXPECT_FALSE(tables.GetRandomBoxReward(999).has_value());
}

// Chain 1 (daily): three steps by schedule count; chain 2 (daily): one step that never
// holds; chain 3 (total) stands apart in two places.
constexpr const char* kPerforms = R"([
  {"INDEX": 101, "TYPE": 1, "GROUP_CODE": 1, "IF": [{"TYPE": 2, "QTY": 1}]},
  {"INDEX": 102, "TYPE": 1, "GROUP_CODE": 1, "IF": [{"TYPE": 2, "QTY": 2}]},
  {"INDEX": 103, "TYPE": 1, "GROUP_CODE": 1, "IF": [{"TYPE": 2, "QTY": 3}]},
  {"INDEX": 201, "TYPE": 1, "GROUP_CODE": 2, "IF": [{"TYPE": 2, "QTY": 99}]},
  {"INDEX": 301, "TYPE": 2, "GROUP_CODE": 3, "IF": [{"TYPE": 7, "QTY": 1}]},
  {"INDEX": 401, "TYPE": 2, "GROUP_CODE": 4, "IF": []},
  {"INDEX": 302, "TYPE": 2, "GROUP_CODE": 3, "IF": [{"TYPE": 7, "QTY": 2}]}])";

// A null row becomes 0 so that it shows up as a mismatch in the comparison instead of crashing the
// test.
std::vector<int32_t> Indices(const std::vector<const PerformData*>& rows) {
  std::vector<int32_t> indices;
  for (const PerformData* row : rows) indices.push_back(row ? row->INDEX : 0);
  return indices;
}

// A count of 1 fulfils step 101, so 102 is shown; at 3 the whole chain is fulfilled and 103 stays
// visible. Chain 2 contributes step 201 throughout, as its 99 is out of reach.
TEST_F(SelectionRulesTest, ChainRuleShowsTheFirstUnfulfilledStepOrTheLast) {
  Table("PERFORM", kPerforms);
  struct Case {
    int32_t scheduleCount;
    int32_t shownStepOfChain1;
  };
  for (const Case& c : std::vector<Case>{{0, 101}, {1, 102}, {2, 103}, {3, 103}}) {
    SignIn(R"({"PERFORM": {"SCHEDULE_COUNT": )" + std::to_string(c.scheduleCount) + "}}");
    EXPECT_EQ(Indices(tables.GetPerformDataList(PerformData::kTAB_TYPE::Daily)),
              (std::vector<int32_t>{c.shownStepOfChain1, 201}))
        << c.scheduleCount;
    EXPECT_EQ(tables.GetGroupCodePerformData(1)->INDEX, c.shownStepOfChain1);
  }
  EXPECT_EQ(tables.GetGroupCodePerformData(9), nullptr);
}

// The list starts a new entry whenever the group changes from one row to the next. Group 3 appears
// before and after group 4, so its current step 302 is listed twice; 301 is already fulfilled by
// the count of 1. Step 401 has no conditions and is shown as the last of its chain.
TEST_F(SelectionRulesTest, ChainRowsThatStandApartAreShownAgain) {
  Table("PERFORM", kPerforms);
  SignIn(R"({"PERFORM": {"NECESSITY_COUNT": 1}})");
  EXPECT_EQ(Indices(tables.GetPerformDataList(PerformData::kTAB_TYPE::Total)),
            (std::vector<int32_t>{302, 401, 302}));
  EXPECT_EQ(tables.GetGroupCodePerformData(3)->INDEX, 302);
}

// Both conditions are needed: 401 is owned but has MAX_PURCHASE 0, which means no limit, and 999
// has no shop row. A record with QTY 0 does not count as owned.
TEST_F(SelectionRulesTest, SoldOutOnlyForLimitedGoodsThatAreOwned) {
  Table("SHOP", R"([{"INDEX": 701, "MAX_PURCHASE": 1}, {"INDEX": 401, "MAX_PURCHASE": 0}])");
  SignIn(R"({"ITEM": {"701": {"ITEM_CODE": 701, "QTY": 1}, "401": {"ITEM_CODE": 401, "QTY": 3}}})");
  EXPECT_TRUE(tables.GetIsSoldOut(701));
  EXPECT_FALSE(tables.GetIsSoldOut(401));
  EXPECT_FALSE(tables.GetIsSoldOut(999));
  SignIn(R"({"ITEM": {"701": {"ITEM_CODE": 701, "QTY": 0}}})");
  EXPECT_FALSE(tables.GetIsSoldOut(701));
}

}  // namespace
