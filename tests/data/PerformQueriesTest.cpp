/*
 * Checks how performance conditions are judged against a signed-in player's counters: whether they
 * are fulfilled, how far they have progressed, which rewards wait and how many total steps are
 * finished. The fixture writes the ITEM and STORY_SEQ tables and signs in with kProgress, so the
 * tests share the same starting state. Conditions turns JSON text into the list the queries take,
 * which keeps the cases readable as tables of text and expected values. Tests that need PERFORM
 * rows write that table themselves, and the signed-in document stays in place while the tables
 * reload.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/data/JsonText.h"
#include "tests/data/PlayerFixture.h"

namespace {

std::vector<PerformIfData> Conditions(std::string_view json) {
  std::vector<PerformIfData> conditions;
  // The parsed array is a temporary bound directly to the loop's range, so it lives until the loop
  // ends. Looping over a reference returned by a member call on it would leave the range dangling
  // before C++23.
  for (const engine::Json& entry : test::JsonOf(json))
    conditions.push_back(PerformIfData::FromJson(entry));
  return conditions;
}

// Total counters differ from the daily ones so each case shows which it read.
constexpr const char* kProgress = R"({"PERFORM": {
  "CONNECT_COUNT": 7, "SCHEDULE_COUNT": 4, "PURCHASE_COSTUME_COUNT": 2, "NECESSITY_COUNT": 3,
  "EQUIP_TOOL_COUNT": 1, "EQUIP_COSTUME_COUNT": 5,
  "STORY": {"30": {"INDEX": 30}, "31": {"INDEX": 31}, "32": {"INDEX": 32}, "99": {"INDEX": 99}},
  "USE_ITEM": {"401": {"ITEM_CODE": 401, "QTY": 6}, "402": {"ITEM_CODE": 402, "QTY": 1},
               "101": {"ITEM_CODE": 101, "QTY": 50}},
  "OBTAIN_ITEM": {"401": {"ITEM_CODE": 401, "QTY": 9}},
  "FINISH_PERFORM": {"5": {"INDEX": 5}},
  "DAILY_PERFORM": {"CONNECT_COUNT": 1, "SCHEDULE_COUNT": 2,
                    "USE_ITEM": {"401": {"ITEM_CODE": 401, "QTY": 2}}}}})";

class PerformQueriesTest : public test::PlayerFixture {
 protected:
  PerformQueriesTest() {
    // Item 101 has another TYPE than 401 and 402. Its record in USE_ITEM must therefore stay out
    // of the necessity count, which would otherwise be 3 instead of 2.
    Table("ITEM",
          R"([{"INDEX": 401, "TYPE": 3}, {"INDEX": 402, "TYPE": 3}, {"INDEX": 101, "TYPE": 1}])");
    // Story 32 has a different TYPE from 30 and 31, so the four stories seen in kProgress give 2
    // for condition type 10.
    Table("STORY_SEQ",
          R"([{"INDEX": 30, "TYPE": 6}, {"INDEX": 31, "TYPE": 6}, {"INDEX": 32, "TYPE": 3}])");
    SignIn(kProgress);
  }
};

// Counters are compared as "at least": 7 attendances meet a QTY of 7 and miss 8. Reading the daily
// record by mistake would fail the first case, as it holds 1.
TEST_F(PerformQueriesTest, EachConditionTypeIsFulfilledByItsTotalCounter) {
  struct Case {
    const char* condition;
    bool fulfilled;
  };
  // Item 403 has no USE_ITEM record, so even a QTY of 0 is not fulfilled: the record itself is
  // required. Type 0 holds whatever its QTY, and types 3 and 6 depend on a record with the INDEX
  // being present.
  const std::vector<Case> cases = {
      {R"({"TYPE": 1, "QTY": 7})", true},
      {R"({"TYPE": 1, "QTY": 8})", false},
      {R"({"TYPE": 2, "QTY": 4})", true},
      {R"({"TYPE": 2, "QTY": 5})", false},
      {R"({"TYPE": 3, "INDEX": 32})", true},
      {R"({"TYPE": 3, "INDEX": 33})", false},
      {R"({"TYPE": 4, "INDEX": 401, "QTY": 6})", true},
      {R"({"TYPE": 4, "INDEX": 401, "QTY": 7})", false},
      {R"({"TYPE": 4, "INDEX": 403, "QTY": 0})", false},
      {R"({"TYPE": 5, "QTY": 2})", true},
      {R"({"TYPE": 5, "QTY": 3})", false},
      {R"({"TYPE": 6, "INDEX": 5})", true},
      {R"({"TYPE": 6, "INDEX": 6})", false},
      {R"({"TYPE": 7, "QTY": 3})", true},
      {R"({"TYPE": 8, "QTY": 2})", false},
      {R"({"TYPE": 9, "QTY": 5})", true},
      {R"({"TYPE": 10})", true},
      {R"({"TYPE": 11, "INDEX": 401, "QTY": 9})", true},
      {R"({"TYPE": 11, "INDEX": 402, "QTY": 1})", false},
      // Two necessity records (401, 402): their number counts, not their amounts.
      {R"({"TYPE": 12, "QTY": 2})", true},
      {R"({"TYPE": 12, "QTY": 3})", false},
      {R"({"TYPE": 0, "QTY": 99})", true},
  };
  for (const Case& c : cases) {
    // The query takes a list, so the single condition is wrapped in brackets to form a JSON array.
    EXPECT_EQ(data.GetUserIsValidPerform(Conditions("[" + std::string(c.condition) + "]")),
              c.fulfilled)
        << c.condition;
  }
  // An empty list counts as fulfilled, so a step without conditions does not block its chain.
  EXPECT_TRUE(data.GetUserIsValidPerform({}));
  // One failing condition fails the list: attendance 7 meets 1 but not 99.
  EXPECT_FALSE(
      data.GetUserIsValidPerform(Conditions(R"([{"TYPE": 1, "QTY": 1}, {"TYPE": 1, "QTY": 99}])")));
}

// Types 1, 2 and 4 read the daily record on the daily tab, while the other counted types here give
// the same number on both tabs. A condition with IS_COUNT false adds no progress.
TEST_F(PerformQueriesTest, ProgressReadsDailyOrTotalCountersByTab) {
  struct Case {
    const char* conditions;
    int daily;
    int total;
  };
  // In the last case obtained items first set the count to 9, attendance replaces it with 1
  // (daily) or 7 (total), and the seen story adds 1, giving 2 and 8. The order of conditions in a
  // row therefore affects its progress.
  const std::vector<Case> cases = {
      {R"([{"TYPE": 1, "IS_COUNT": true}])", 1, 7},
      {R"([{"TYPE": 2, "IS_COUNT": true}])", 2, 4},
      {R"([{"TYPE": 2, "IS_COUNT": false}])", 0, 0},
      {R"([{"TYPE": 3, "IS_COUNT": true, "INDEX": 30}, {"TYPE": 3, "IS_COUNT": true, "INDEX": 77}])",
       1, 1},
      {R"([{"TYPE": 4, "IS_COUNT": true, "INDEX": 401}])", 2, 6},
      {R"([{"TYPE": 5, "IS_COUNT": true}])", 2, 2},
      {R"([{"TYPE": 7, "IS_COUNT": true}])", 3, 3},
      {R"([{"TYPE": 8, "IS_COUNT": true}])", 1, 1},
      {R"([{"TYPE": 9, "IS_COUNT": true}])", 5, 5},
      // Stories 30 and 31 are normal endings; 99 has no row and is passed over.
      {R"([{"TYPE": 10, "IS_COUNT": true}])", 2, 2},
      {R"([{"TYPE": 11, "IS_COUNT": true, "INDEX": 401}])", 9, 9},
      {R"([{"TYPE": 12, "IS_COUNT": true}])", 2, 2},
      // Set-to counters replace what came before; adding ones add.
      {R"([{"TYPE": 11, "IS_COUNT": true, "INDEX": 401}, {"TYPE": 1, "IS_COUNT": true},
          {"TYPE": 3, "IS_COUNT": true, "INDEX": 31}])",
       2, 8},
  };
  for (const Case& c : cases) {
    std::vector<PerformIfData> conditions = Conditions(c.conditions);
    EXPECT_EQ(data.GetUserPerformCurrentCount(PerformData::kTAB_TYPE::Daily, conditions), c.daily)
        << c.conditions;
    EXPECT_EQ(data.GetUserPerformCurrentCount(PerformData::kTAB_TYPE::Total, conditions), c.total)
        << c.conditions;
  }
  // Targets add up over counted conditions: 3 + 4 = 7, with the 9 left out because its IS_COUNT is
  // false.
  EXPECT_EQ(
      data.GetUserPerformTargetCount(Conditions(
          R"([{"IS_COUNT": true, "QTY": 3}, {"IS_COUNT": false, "QTY": 9}, {"IS_COUNT": true, "QTY": 4}])")),
      7);
  // The second argument picks the daily record (2) over the total one (6); an item code without a
  // record gives 0.
  EXPECT_EQ(data.GetUserPerformUseItemCount(401, true), 2);
  EXPECT_EQ(data.GetUserPerformUseItemCount(401, false), 6);
  EXPECT_EQ(data.GetUserPerformUseItemCount(0, false), 0);
  EXPECT_EQ(data.GetUserPerformObtainItemCount(401), 9);
}

// A type 6 condition refers to another PERFORM row and adds at most 1 when that row progresses.
// Rows may refer to themselves or to each other, so following references without a stop would not
// return for rows 3 and 4.
TEST_F(PerformQueriesTest, ReferencedPerformanceCountsWhenItProgressesAndCyclesCountZero) {
  Table("PERFORM", R"([
    {"INDEX": 1, "IF": [{"TYPE": 4, "IS_COUNT": true, "INDEX": 401, "QTY": 3}]},
    {"INDEX": 2, "IF": [{"TYPE": 1, "IS_COUNT": true, "QTY": 99}]},
    {"INDEX": 3, "IF": [{"TYPE": 6, "IS_COUNT": true, "INDEX": 3}]},
    {"INDEX": 4, "IF": [{"TYPE": 6, "IS_COUNT": true, "INDEX": 5}]},
    {"INDEX": 5, "IF": [{"TYPE": 6, "IS_COUNT": true, "INDEX": 4},
                        {"TYPE": 1, "IS_COUNT": true}]}])");
  struct Case {
    int referenced;
    int daily;
    int total;
  };
  // 1: daily use 2 of target 3 progresses but must reach its target on the daily tab.
  // 2: attendance is above 0 on both tabs. 3 refers to itself; 99 has no row.
  // 4 -> 5 -> 4 is a cycle: 5's own attendance still makes it progress.
  const std::vector<Case> cases = {{1, 0, 1}, {2, 1, 1}, {3, 0, 0}, {99, 0, 0}, {4, 1, 1}};
  for (const Case& c : cases) {
    std::vector<PerformIfData> conditions = Conditions(
        R"([{"TYPE": 6, "IS_COUNT": true, "INDEX": )" + std::to_string(c.referenced) + "}]");
    EXPECT_EQ(data.GetUserPerformCurrentCount(PerformData::kTAB_TYPE::Daily, conditions), c.daily)
        << c.referenced;
    EXPECT_EQ(data.GetUserPerformCurrentCount(PerformData::kTAB_TYPE::Total, conditions), c.total)
        << c.referenced;
  }
}

// Waiting needs a reached target and no claim yet; the finished count covers total steps whether
// claimed or not, and leaves daily ones out.
TEST_F(PerformQueriesTest, WaitingRewardAndFinishedTotalSteps) {
  struct Case {
    const char* performs;
    bool waiting;
    int finishedTotals;
  };
  // The last case separates the two queries. Its condition is not counted, so progress is 0 and
  // nothing waits, yet story 30 has been seen and the step is finished. In the case before it, the
  // type 0 condition lacks IS_COUNT, so its QTY of 5 does not raise the target above 0.
  const std::vector<Case> cases = {
      // Daily schedule count 2 of 2, not claimed: waiting.
      {R"([{"INDEX": 1, "TYPE": 1, "GROUP_CODE": 1, "IF": [{"TYPE": 2, "IS_COUNT": true, "QTY": 2}]}])",
       true, 0},
      // Claimed already (total 5 is in FINISH_PERFORM) and a total short of its target.
      {R"([{"INDEX": 5, "TYPE": 2, "GROUP_CODE": 1, "IF": [{"TYPE": 2, "IS_COUNT": true, "QTY": 4}]},
          {"INDEX": 6, "TYPE": 2, "GROUP_CODE": 2, "IF": [{"TYPE": 2, "IS_COUNT": true, "QTY": 5}]}])",
       false, 1},
      // A target of 0: progress above 0 counts as reached, progress 0 does not.
      {R"([{"INDEX": 7, "TYPE": 2, "GROUP_CODE": 1, "IF": [{"TYPE": 1, "IS_COUNT": true, "QTY": 0},
                                                          {"TYPE": 0, "QTY": 5}]}])",
       true, 1},
      {R"([{"INDEX": 8, "TYPE": 2, "GROUP_CODE": 1, "IF": [{"TYPE": 3, "IS_COUNT": false, "INDEX": 30}]}])",
       false, 1},
  };
  for (const Case& c : cases) {
    // Replaces the PERFORM rows of the previous case, while FINISH_PERFORM and the counters still
    // come from kProgress.
    Table("PERFORM", c.performs);
    EXPECT_EQ(data.GetUserIsPerformReward(), c.waiting) << c.performs;
    EXPECT_EQ(data.GetUserPerformFinishCount(), c.finishedTotals) << c.performs;
  }
}

}  // namespace
