/*
 * Tests when a story may start: on which days, with which progress, and whether a seen story may
 * run again. FakeProgress stands in for the player's data and answers each query from plain
 * fields, so a test sets a day, a stat or a plan directly and then calls IsCondition. Whole story
 * rows are built from JSON text, while the date window and the IF entries are also tested alone as
 * plain values.
 */
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/StorySeqTableData.h"
#include "tests/data/JsonText.h"

namespace {

// Progress as the conditions see it; unsaved changes count only when asked for.
struct FakeProgress : StoryConditionSource {
  // The current day is a sum, so a date of 3 with 2 finished days reads as day 5.
  int32_t Day() const override { return date + finishedDays; }
  // Unsaved changes are added only when isScheduleData is set: with 8 saved and 2 unsaved, stat
  // 203 reads 8 without the flag and 10 with it.
  int32_t Stat(int32_t index, bool isScheduleData) const override {
    auto saved = stats.find(index);
    auto pending = unsaved.find(index);
    return (saved == stats.end() ? 0 : saved->second) +
           (isScheduleData && pending != unsaved.end() ? pending->second : 0);
  }
  bool IsStorySeen(int32_t index) const override { return seen.count(index) > 0; }
  int32_t GroupScheduleCount(int32_t group) const override {
    auto found = groupDays.find(group);
    return found == groupDays.end() ? 0 : found->second;
  }
  std::vector<int32_t> PlanGroupCodes() const override { return plan; }

  int32_t date = 0;
  int32_t finishedDays = 0;
  std::map<int32_t, int32_t> stats, unsaved, groupDays;
  std::set<int32_t> seen;
  std::vector<int32_t> plan;
};

StorySeqTableData Story(std::string_view json) {
  return StorySeqTableData::FromJson(test::JsonOf(json));
}

TEST(StoryConditionTest, DateWindowCountsTheRunningSchedulesFinishedDays) {
  FakeProgress user;
  // A window without limits must accept day 0, the state of a fresh FakeProgress.
  EXPECT_TRUE(StoryDateRangeData{}.IsCondition(user));
  StoryDateRangeData window{3, 5};
  // Both ends of the window 3 to 5 belong to it. A date of 3 with 2 finished days is day 5 and
  // passes; one more finished day makes 6 and fails.
  for (auto [date, finished, expected] : std::vector<std::tuple<int, int, bool>>{
           {2, 0, false}, {3, 0, true}, {3, 2, true}, {5, 0, true}, {3, 3, false}, {6, 0, false}}) {
    user.date = date;
    user.finishedDays = finished;
    EXPECT_EQ(window.IsCondition(user), expected) << date << "+" << finished;
  }
}

TEST(StoryConditionTest, EachIfTypeReadsItsOwnProgress) {
  FakeProgress user;
  user.stats = {{203, 8}, {210, 0}};
  user.unsaved = {{203, 2}};
  user.groupDays = {{311, 6}};
  user.seen = {2};
  user.date = 9;
  using T = StorySeqIfData::kTYPE;
  struct Case {
    StorySeqIfData entry;
    bool isScheduleData;
    bool expected;
  };
  // Reaching the quantity is enough: 6 schedules of group 311 meet 6 but not 7, and day 9 meets 9
  // but not 10. The last case casts the number 9 to a type and must fail, although its index and
  // quantity are 0.
  for (const Case& c : std::vector<Case>{
           {{T::Stat, 203, 10}, false, false},
           {{T::Stat, 203, 10}, true, true},
           {{T::LifeStat, 210, 0}, false, true},
           {{T::Story, 2, 0}, false, true},
           {{T::Story, 3, 0}, false, false},
           {{T::ScheduleCount, 311, 6}, false, true},
           {{T::ScheduleCount, 311, 7}, false, false},
           {{T::Date, 0, 9}, false, true},
           {{T::Date, 0, 10}, false, false},
           {{static_cast<T>(9), 0, 0}, false, false},
       }) {
    EXPECT_EQ(c.entry.IsCondition(user, c.isScheduleData), c.expected)
        << static_cast<int>(c.entry.TYPE) << " " << c.entry.INDEX << " " << c.entry.QTY;
  }
}

TEST(StoryConditionTest, SeenStoryWithoutContinuityFailsEvenWhenEveryIfHolds) {
  FakeProgress user;
  user.seen = {20};
  user.date = 30;
  // The IF entry holds on day 30 for both rows, so only CONTINUITY can explain their different
  // answers. On day 8 the same entry fails, which shows that CONTINUITY does not switch the IF
  // list off.
  StorySeqTableData once = Story(R"({"INDEX": 20, "IF": [{"TYPE": 5, "QTY": 9}]})");
  StorySeqTableData again =
      Story(R"({"INDEX": 20, "CONTINUITY": true, "IF": [{"TYPE": 5, "QTY": 9}]})");
  EXPECT_FALSE(once.IsCondition(user, false));
  EXPECT_TRUE(again.IsCondition(user, false));
  user.date = 8;
  EXPECT_FALSE(again.IsCondition(user, false));
}

TEST(StoryConditionTest, MeetScheduleNeedsAPlannedScheduleOfANamedGroup) {
  FakeProgress user;
  StorySeqTableData story =
      Story(R"({"INDEX": 20, "MEET_SCHEDULE": [{"INDEX": 311}, {"INDEX": 313}]})");
  EXPECT_FALSE(story.IsCondition(user, false));
  // Neither planned group is named by the row. One match is enough later: 313 passes although 311
  // is not planned.
  user.plan = {300, 302};
  EXPECT_FALSE(story.IsMeetScheduleCondition(user));
  user.plan = {300, 313};
  EXPECT_TRUE(story.IsCondition(user, false));
  // A row that names no group has nothing to meet, so even an empty plan passes.
  EXPECT_TRUE(Story(R"({"INDEX": 1})").IsMeetScheduleCondition(FakeProgress{}));
}

}  // namespace
