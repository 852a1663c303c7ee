/*
 * Feeds numbers at the 32-bit limits into the player queries and expects the limit itself, or an
 * exact comparison, where plain arithmetic would wrap. The fixture supplies stats and a costume
 * with extreme bonuses, and the tests sign in with documents that push the sums over the edge.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/store/UserStoryConditions.h"
#include "tests/data/PlayerFixture.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Sums and products over numbers of a reply or a table stop at the integer limits.
class SaturatingQueriesTest : public test::PlayerFixture {
 protected:
  // Both stats have the integer limit as MAX, so no lower table maximum can explain a capped
  // result. Costume 701 carries one bonus at each limit.
  SaturatingQueriesTest() {
    Table("STATE", R"([{"INDEX": 200, "TYPE": 1, "STATE": {"MAX": 2147483647}},
                       {"INDEX": 201, "TYPE": 1, "STATE": {"MAX": 2147483647}}])");
    Table("ITEM", R"([{"INDEX": 701, "TYPE": 4, "STAT": [{"INDEX": 200, "QTY": 2147483647},
                      {"INDEX": 201, "QTY": -2147483648}]}])");
  }
};

TEST_F(SaturatingQueriesTest, UserSumsStopAtTheLimits) {
  SignIn(R"({"DATE": 2147483647, "SCHEDULE_ACTIVE": {"FINISH_COUNT": 5},
             "COSTUME": {"ITEM_CODE": 701},
             "STATE": {"200": {"INDEX": 200, "QTY": 2147483000, "TYPE": 1},
                       "201": {"INDEX": 201, "QTY": -10, "TYPE": 1}},
             "SCHEDULE": {"1": {"INDEX": 1, "GROUP_CODE": 7, "COUNT": 2147483647},
                          "2": {"INDEX": 2, "GROUP_CODE": 7, "COUNT": 2147483647},
                          "3": {"INDEX": 3, "GROUP_CODE": 8, "COUNT": -2147483648},
                          "4": {"INDEX": 4, "GROUP_CODE": 8, "COUNT": -1}}})");
  const UserStoryConditions conditions(data);
  struct Case {
    const char* query;
    std::function<int32_t()> value;
    int32_t expected;
  };
  // Stat 200 is 2147483000 + 2147483647, which stops at kMax, and stat 201 is -10 - 2147483648,
  // which stops at kMin. Group 8 goes just one below the minimum.
  const std::vector<Case> cases = {
      {"day", [&] { return conditions.Day(); }, kMax},
      {"stat with bonus", [&] { return data.GetUserStat(200, true); }, kMax},
      {"stat with negative bonus", [&] { return data.GetUserStat(201, true); }, kMin},
      {"story stat", [&] { return conditions.Stat(200, false); }, kMax},
      {"group count", [&] { return data.GetUserGroupCodeScheduleCount(7); }, kMax},
      {"negative group count", [&] { return data.GetUserGroupCodeScheduleCount(8); }, kMin},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value(), c.expected) << c.query;
}

// Three times kMax wrapped to 32 bits is 2147483645, positive and close to the limit, so the exact
// value is compared.
TEST_F(SaturatingQueriesTest, GoalTargetSumStopsAtTheLimit) {
  std::vector<PerformIfData> conditions(3);
  for (PerformIfData& condition : conditions) {
    condition.IS_COUNT = true;
    condition.QTY = kMax;
  }
  EXPECT_EQ(data.GetUserPerformTargetCount(conditions), kMax);
}

TEST_F(SaturatingQueriesTest, EmotionProductOfHugeStatsIsCompareExactly) {
  // Base stat x 2 overflows 32 bits; the true product is far above the target.
  Table("EMOTION", R"([
    {"INDEX": 1, "ORDER": 1, "TYPE": 2, "QTY": 2, "TARGET": [{"INDEX": 201}],
     "BASE": [{"INDEX": 200}]},
    {"INDEX": 2, "ORDER": 2, "TYPE": 1, "QTY": 0}])");
  SignIn(R"({"STATE": {"200": {"INDEX": 200, "QTY": 2000000000, "TYPE": 1},
                       "201": {"INDEX": 201, "QTY": 5, "TYPE": 1}}})");
  // 2000000000 x 2 wraps to -294967296, which lies below the target stat's 5 and would turn the
  // comparison round, choosing emotion 1. With the true 4000000000, row 1 does not hold and row 2
  // is chosen.
  EXPECT_EQ(data.GetUserEmotion(), 2);
}

}  // namespace
