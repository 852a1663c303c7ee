// A plan of three schedules against the real local backend, from the plan screen to the
// results, checked day by day against the rules and against what the backend stored.

#include <gtest/gtest.h>

#include <map>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/templates/MethodTarget.h"
#include "framework/screens/GameManager.h"
#include "platform/adverts/AdvertClient.h"
#include "screens/schedule/UISchedule.h"
#include "screens/schedule/UIScheduleActive.h"
#include "screens/schedule/UIScheduleActiveResult.h"
#include "tests/e2e/DocumentMatch.h"
#include "tests/e2e/ScheduleLoopFixture.h"

namespace {

using Quillmark::GameManager;
using test::ScheduleLoopTest;

constexpr int32_t kFIELD_HAND = 1001;  // free; +60 coins on success; Health -3 more on failure
constexpr int32_t kSTART_STORY = 14;

// An empty path stands for the screen's own object. The method is looked up by name at run time,
// so renaming a handler breaks the tap without a compile error.
void Tap(engine::Component& screen, const std::string& path, const std::string& method) {
  engine::Transform* target = path.empty() ? &screen.transform() : screen.transform().Find(path);
  ASSERT_NE(target, nullptr) << path;
  engine::InvokeOn(target->gameObject(), method);
}

// Stats are keyed by the index written as text: 209 is read from STATE, "209", QTY.
int32_t Stat(const engine::Json& stored, int32_t index) {
  return stored.at("STATE").at(std::to_string(index)).at("QTY").get<int32_t>();
}

// The deltas one day of the Field Hand books.
std::map<int32_t, int32_t> DayChanges(bool isSuccess) {
  // Only stat 209 depends on the roll. Two successes and one failure give -1 - 1 - 4 = -6 for it,
  // while 200 gains 6 whatever the rolls were.
  return {{200, 2}, {203, 1}, {210, -3}, {211, -3}, {209, isSuccess ? -1 : -4}};
}

class SchedulePlanTest : public ScheduleLoopTest {
 protected:
  // Plays the running schedule's three days from the day-play screen, checking the ledger
  // after each day against the day's roll; returns the days that succeeded.
  int32_t PlayDays() {
    // Opening the screen here relies on the start story being finished and the manager's counters
    // being at zero, since the checks below count days, coins and successes from nothing.
    manager.OpenScheduleActive(UIScheduleActive::kNOTIFY::UpdateSchedule);
    UIScheduleActive* screen = GameManager::Instance()->GetObject<UIScheduleActive>();
    EXPECT_NE(screen, nullptr);
    // ASSERT macros return without a value and so cannot be used in a function that returns
    // int32_t; the null case is left by hand instead.
    if (!screen) return 0;
    std::map<int32_t, int32_t> expected;
    int32_t coins = 0;
    int32_t successes = 0;
    for (int32_t day = 1; day <= 3; ++day) {
      // The roll is read before any frame is stepped, because once the day finishes the screen can
      // move on to the next day's roll.
      const bool isSuccess = screen->IsSuccess();
      EXPECT_EQ(screen->AnimationName(),
                isSuccess ? "ScheduleActiveSuccess" : "ScheduleActiveFail");
      StepUntil([this, day] { return manager.FinishCount() == day; });
      successes += isSuccess ? 1 : 0;
      coins += isSuccess ? 60 : 0;
      // The manager reports running totals, so the expectation accumulates as well. For success,
      // failure, success the coins read 60, 60, 120 and stat 209 reads -1, -5, -6.
      for (auto [index, qty] : DayChanges(isSuccess)) expected[index] += qty;
      for (auto [index, qty] : expected) {
        EXPECT_EQ(manager.GetStatQty(index), qty) << "day " << day << " stat " << index;
      }
      EXPECT_EQ(manager.GetItemQty(101), coins) << "day " << day;
      EXPECT_EQ(manager.SuccessCount(), successes) << "day " << day;
    }
    return successes;
  }
};

TEST_F(SchedulePlanTest, APlanPlaysFromThePlanScreenThroughNineDaysToTheResultsAndItsAdBonus) {
  SignInGuest();
  DataManager& data = *DataManager::Instance();
  // Kept from before the plan so that the date can be checked over all nine days at the end.
  const engine::Json initial = Stored();
  GameManager::Instance()->Push<UISchedule>(Constants::kPREFAB_UI_SCHEDULE);
  UISchedule* plan = GameManager::Instance()->GetObject<UISchedule>();
  ASSERT_NE(plan, nullptr);
  harness.Step(2, kFRAME);
  // The same slot is tapped three times, which fills the plan with three entries of one schedule.
  for (int pick = 0; pick < 3; ++pick) Tap(*plan, "List/Grid/UIScheduleActiveSlot", "OnTouchSlot");
  ASSERT_EQ(plan->ScheduleIndices(), std::vector<int32_t>(3, kFIELD_HAND));
  Tap(*plan, "", "OnTouchPlaySchedule");
  WaitForRequests();
  EXPECT_FALSE(GameManager::Instance()->HasKey<UISchedule>()) << "Play closes the plan screen";
  EXPECT_EQ(Stored().at("SCHEDULE_LIST").size(), 3u);
  EXPECT_EQ(stories, std::vector<int32_t>{kSTART_STORY});

  int32_t earned = 0;
  for (int32_t order = 0; order < 3; ++order) {
    // The first round skips this because the plan screen's Play has already asked for its start
    // story.
    if (order > 0) manager.PlaySchedule();  // the end story's end continues the plan
    ASSERT_EQ(stories.back(), kSTART_STORY);
    FinishStory(kSTART_STORY);
    // Taken after the start story's request has settled, so the difference to the later snapshot
    // covers just the three days and the end story.
    const engine::Json before = Stored();
    const int32_t successes = PlayDays();
    // Story 12 needs all three days to succeed; two out of three already lead to 11.
    const int32_t endStory = successes == 3 ? 12 : 11;
    ASSERT_EQ(stories.back(), endStory) << "schedule " << order;
    // The ledger and the coins are copied out now, while the manager still holds this schedule's
    // totals; Clear() at the end of the round comes before the next one.
    std::map<int32_t, int32_t> ledger;
    for (const ScheduleStatData& change : manager.StateDataList())
      ledger[change.INDEX] = change.QTY;
    const int32_t coins = manager.GetItemQty(101);
    earned += coins;

    FinishStory(endStory);
    const engine::Json after = Stored();
    EXPECT_EQ(after.at("DATE"), before.value("DATE", 0) + 3);
    for (auto [index, qty] : ledger) {
      // Stored stats stop at zero: a stat at 5 that loses 9 over three days is expected to be 0,
      // not -4.
      EXPECT_EQ(Stat(after, index), std::max(0, Stat(before, index) + qty)) << index;
    }
    EXPECT_EQ(after.at("ITEM").at("101").at("QTY"),
              before.at("ITEM").at("101").at("QTY").get<int32_t>() + coins);
    // COUNT goes up by days, not by plan entries: 3, 6, then 9.
    EXPECT_EQ(after.at("SCHEDULE").at(std::to_string(kFIELD_HAND)).at("COUNT"), 3 * (order + 1));
    // ORDER names the next entry of the plan, giving 1, 2 and then -1 once the plan is through.
    EXPECT_EQ(after.at("SCHEDULE_ACTIVE").at("ORDER"), order == 2 ? -1 : order + 1);
    // The advert amount adds up over the whole plan. With two successful days in the first
    // schedule and three in the second it reads 120, then 300.
    EXPECT_EQ(after.at("SCHEDULE_ACTIVE").at("AD_REWARD_QTY"), earned);
    // PlayDays expects fresh counters and a newly opened screen, so both are reset before the next
    // round.
    manager.Clear();
    GameManager::Instance()->Pop<UIScheduleActive>();
  }
  EXPECT_EQ(Stored().at("DATE"), initial.value("DATE", 0) + 9);
  test::ExpectPlainMembersMatch(Stored(), data.UserData().ToJson());
  test::ExpectSectionMatches(Stored().at("STATE"), data.UserData().STATE, "INDEX", "STATE");

  GameManager::Instance()->Push<UIScheduleActiveResult>(
      [](UIScheduleActiveResult* result) { result->UpdateUI(); },
      Constants::kPREFAB_UI_SCHEDULE_ACTIVE_RESULT);
  auto* result = GameManager::Instance()->GetObject<UIScheduleActiveResult>();
  ASSERT_NE(result, nullptr);
  harness.Step(2, kFRAME);
  const engine::Transform* coinLabel = result->transform().Find("Coin/Label");
  EXPECT_EQ(coinLabel->gameObject().GetComponent<ui::UILabel>()->Text(),
            "+" + std::to_string(earned));
  // With nothing earned, the balance checks after the advert would hold even if no bonus had been
  // paid.
  ASSERT_GT(earned, 0) << "the seed gives at least one successful day";
  EXPECT_TRUE(result->transform().Find("Buttons/Ad")->gameObject().ActiveSelf());
  // The schedules' coins are already in this balance, so the advert has to add the full earned
  // amount a second time.
  const int32_t coinsBefore = data.GetUserItemCount(101);
  result->OnTouchBtnAd();
  result->OnTouchBtnAd();  // one advert at a time
  // The emptiness test guards back(). A packet with AD marks the bonus request as answered, and
  // the wait after it lets the store merge the result.
  StepUntil([this] { return !SentPackets().empty() && SentPackets().back().contains("AD"); });
  WaitForRequests();
  EXPECT_EQ(platform::AdvertClient::Shared().CountCalls("Show "), 1u);
  EXPECT_EQ(Stored().at("ITEM").at("101").at("QTY"), coinsBefore + earned);
  EXPECT_EQ(data.GetUserItemCount(101), coinsBefore + earned);
  StepUntil([] { return !GameManager::Instance()->HasKey<UIScheduleActiveResult>(); });
}

}  // namespace
