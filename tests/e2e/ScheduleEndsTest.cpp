// How a schedule ends, against the real local backend: a third-day death and its retries,
// a search event with each of its choices, and an early end for lack of pay.

#include <gtest/gtest.h>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "framework/popup/UIPopUp.h"
#include "framework/popup/UIPopUpButton.h"
#include "framework/screens/GameManager.h"
#include "net/NetworkManager.h"
#include "platform/adverts/AdvertClient.h"
#include "screens/schedule/ScheduleStories.h"
#include "screens/schedule/UIScheduleActive.h"
#include "screens/schedule/UIScheduleActiveRetry.h"
#include "screens/schedule/UIScheduleSearch.h"
#include "screens/schedule/UIScheduleSearchFailPopup.h"
#include "tests/e2e/ScheduleLoopFixture.h"
#include "ui/UIButton.h"

namespace {

using Quillmark::GameManager;
using test::ScheduleLoopTest;

constexpr int32_t kFIELD_HAND = 1001;    // Health -1 a successful day; stat 200 at 15 succeeds
constexpr int32_t kFIELD_HAND_2 = 1002;  // pays 10 coins a day
constexpr int32_t kALLEY = 1012;         // a Search schedule; stat 203 at 15 succeeds
constexpr int32_t kDEATH_BY_ILLNESS = 30;
constexpr int32_t kPHARMACY = 20;  // the alley's search event, needing stat 203 at 10

// A stat missing from the document throws and fails the test, so it cannot pass as zero.
int32_t StoredStat(const engine::Json& stored, int32_t index) {
  return stored.at("STATE").at(std::to_string(index)).at("QTY").get<int32_t>();
}

// The tests share one route to a death and one check of what follows a retry; what differs is how
// the player leaves the retry screen.
class ScheduleEndsTest : public ScheduleLoopTest {
 protected:
  // A survivor with Health 3 who succeeds every day: day 3 takes Health to 0.
  void DieOnTheThirdDay() {
    SignInGuest();
    // Stat 200 at 15 makes each day a success, and each success costs 1 Health, so 3 falls to 2, 1
    // and then 0 on day three.
    SetStats({{200, 15}, {209, 3}});
    StartPlanDays(kFIELD_HAND);
    StepUntil([this] { return stories.back() == kDEATH_BY_ILLNESS; }, 1000);
    const engine::Json stored = Stored();
    // The death has to be saved in full before its story ends: Health, both counters and the death
    // story's index are read from the backend.
    EXPECT_EQ(StoredStat(stored, 209), 0);
    EXPECT_EQ(stored.at("SCHEDULE_ACTIVE").at("FINISH_COUNT"), 3);
    EXPECT_EQ(stored.at("SCHEDULE_ACTIVE").at("SUCCESS_COUNT"), 3);
    EXPECT_EQ(stored.at("SCHEDULE_ACTIVE").at("DEATH_ENDING_STORY_INDEX"), kDEATH_BY_ILLNESS);
    // The day-play screen has already gone when the death story starts.
    EXPECT_FALSE(GameManager::Instance()->HasKey<UIScheduleActive>());
    // The death ending's end, as the story player sends it, then the retry screen.
    NetworkManager::Instance()->ReqFinishDeathEndingStory(kDEATH_BY_ILLNESS, {});
    WaitForRequests();
    GameManager::Instance()->Push<UIScheduleActiveRetry>(
        Constants::kPREFAB_UI_SCHEDULE_ACTIVE_RETRY);
    retry = GameManager::Instance()->GetObject<UIScheduleActiveRetry>();
    ASSERT_NE(retry, nullptr);
  }

  // After a retry the schedule resumes with its end: no fourth day.
  void ExpectTheEndStoryFollows() {
    // All three days were played before the death, so a resumed schedule has just its end left.
    // The empty animation name shows that the reopened screen is not playing another day.
    EXPECT_FALSE(GameManager::Instance()->HasKey<UIScheduleActiveRetry>());
    EXPECT_EQ(stories.back(), 12) << "three successes: END_STORY2";
    ASSERT_NE(GameManager::Instance()->GetObject<UIScheduleActive>(), nullptr);
    EXPECT_EQ(GameManager::Instance()->GetObject<UIScheduleActive>()->AnimationName(), "");
  }

  // Borrowed from the screen manager; set by DieOnTheThirdDay and null until then.
  UIScheduleActiveRetry* retry = nullptr;
};

TEST_F(ScheduleEndsTest, AThirdDayDeathIsSavedAndACoinRetryRestoresTheLifeStatsAndEndsTheSchedule) {
  DieOnTheThirdDay();
  // This retry is offered for coins, so the other currency's button has to be hidden.
  ASSERT_TRUE(retry->transform().Find("Frame/Coin")->gameObject().ActiveSelf());
  EXPECT_FALSE(retry->transform().Find("Frame/Dia")->gameObject().ActiveSelf());
  const engine::Json before = Stored();
  // The balance is read after the death, so coins earned during the three days do not disturb the
  // sum.
  const int32_t coins = before.at("ITEM").at("101").at("QTY").get<int32_t>();
  retry->OnTouchCoin();
  retry->OnTouchCoin();  // one purchase at a time
  WaitForRequests();
  const engine::Json after = Stored();
  // Two touches cost 500 and not 1000, which shows that the second was ignored.
  EXPECT_EQ(after.at("ITEM").at("101").at("QTY"), coins - 500);
  // Health goes from 0 to 30, and the other life stats rise by the same 30 from wherever the three
  // days left them.
  for (int32_t lifeStat : {209, 210, 211, 212}) {
    EXPECT_EQ(StoredStat(after, lifeStat), StoredStat(before, lifeStat) + 30) << lifeStat;
  }
  // Zero clears the saved death.
  EXPECT_EQ(after.at("SCHEDULE_ACTIVE").at("DEATH_ENDING_STORY_INDEX"), 0);
  ExpectTheEndStoryFollows();
}

// The same button is used twice, first with an advert closed early and then with one watched to
// its reward. The first must leave the account untouched, the second must restore it.
TEST_F(ScheduleEndsTest, AnAdvertRetryPaysNothingUntilTheAdvertRewardsThenRestoresForFree) {
  DieOnTheThirdDay();
  const engine::Json before = Stored();
  platform::AdvertClient::Shared().SetNextOutcome(platform::ShowOutcome::Closed);
  retry->OnTouchFree();
  StepUntil([] { return platform::AdvertClient::Shared().CountCalls("Show ") == 1; });
  // The extra frames give the closed advert's result time to arrive, so a request sent by mistake
  // would have a chance to show.
  harness.Step(3, kFRAME);
  EXPECT_TRUE(GameManager::Instance()->HasKey<UIScheduleActiveRetry>()) << "nothing sent";
  // Whole documents are compared, so any change at all fails, not just one in coins or stats.
  EXPECT_EQ(Stored(), before);

  platform::AdvertClient::Shared().SetNextOutcome(platform::ShowOutcome::Rewarded);
  retry->OnTouchFree();  // the closed advert gave the button back
  StepUntil([] { return !GameManager::Instance()->HasKey<UIScheduleActiveRetry>(); });
  WaitForRequests();
  const engine::Json after = Stored();
  EXPECT_EQ(after.at("ITEM").at("101"), before.at("ITEM").at("101")) << "a free retry";
  // The free retry gives 20 where the coin retry gives 30, so Health goes from 0 to 20.
  EXPECT_EQ(StoredStat(after, 209), StoredStat(before, 209) + 20);
  ExpectTheEndStoryFollows();
}

TEST_F(ScheduleEndsTest, ASearchChoiceWithAStoryPlaysItAndOneWithoutFailsToTheEndStory) {
  // The second pass continues the account and plan of the first and cannot run alone: it needs the
  // end story that the 6001 pass saved.
  for (const int32_t choice : {6001, 6002}) {
    SCOPED_TRACE(choice);
    if (choice == 6001) {
      SignInGuest();
      // 15 is enough for the alley's days to succeed and is above the 10 its search event needs.
      SetStats({{203, 15}});
      StartPlanDays(kALLEY);
    } else {
      // After the search story's reward the day-play screen reopens to end the schedule.
      manager.Clear();
      // Reopening for the end plays the saved story 12. It has to be finished before the plan
      // moves on to its next schedule.
      manager.OpenScheduleActive(UIScheduleActive::kNOTIFY::UpdateEndSchedule);
      ASSERT_EQ(stories.back(), 12);
      FinishStory(12);
      manager.Clear();
      GameManager::Instance()->Pop<UIScheduleActive>();
      // The plan's second schedule.
      manager.PlaySchedule();
      // The story just started is the second schedule's opening one; its end has to be sent before
      // the days are played.
      FinishStory(stories.back());
      manager.OpenScheduleActive(UIScheduleActive::kNOTIFY::UpdateSchedule);
    }
    StepUntil([] { return GameManager::Instance()->HasKey<UIScheduleSearch>(); }, 1000);
    auto* search = GameManager::Instance()->GetObject<UIScheduleSearch>();
    // The search opens after the third day, with all three days already counted.
    EXPECT_EQ(manager.FinishCount(), 3);
    // Taken after the days' own requests, so the difference below belongs to the choice.
    const size_t sent = SentPackets().size();
    for (const VNSelectData& option : ScheduleStories::GetGroupCodeSelectDataList(1)) {
      // The group holds the event's options; the one matching this pass is picked by its index,
      // not by its position.
      if (option.SELECT_INDEX != choice) continue;
      search->Choose(option);
      search->Choose(option);  // one choice only
    }
    WaitForRequests();
    // Two calls to Choose give one more packet, so the repeated choice was dropped.
    EXPECT_EQ(SentPackets().size(), sent + 1);
    const engine::Json stored = Stored();
    EXPECT_TRUE(stored.at("SELECT").contains(std::to_string(choice))) << stored.at("SELECT");
    if (choice == 6001) {
      // This choice has a story, so its index is saved and the end story waits until that story is
      // finished.
      EXPECT_EQ(stored.at("SCHEDULE_ACTIVE").at("SEARCH_STORY_INDEX"), 21);
      EXPECT_EQ(stories.back(), 21) << "the search story plays";
      EXPECT_FALSE(GameManager::Instance()->HasKey<UIScheduleActive>());
      // The search story's end saves the end story the schedule chose.
      FinishStory(21);
      EXPECT_EQ(Stored().at("SCHEDULE_ACTIVE").at("END_STORY_INDEX"), 12);
    } else {
      auto* fail = GameManager::Instance()->GetObject<UIScheduleSearchFailPopup>();
      ASSERT_NE(fail, nullptr);
      // The failure popup holds the story back: closing it adds exactly one, the end story.
      const size_t played = stories.size();
      fail->OnEscapeEvent();
      EXPECT_EQ(stories.size(), played + 1);
      EXPECT_FALSE(GameManager::Instance()->HasKey<UIScheduleSearch>());
      EXPECT_EQ(stories.back(), 12) << "three successful days: END_STORY2";
      FinishStory(12);
    }
  }
}

// An uncovered pay skips the days but not their bookkeeping: the date and the schedule's count
// still move on by three.
TEST_F(ScheduleEndsTest, APayNotCoveredEndsAtOnceWithItsStoryAndStillAdvancesDateAndCountByThree) {
  SignInGuest();
  // 5 coins do not cover the 10 of a single day, so the schedule ends before day one.
  Send({{"ITEM", {{"101", {{"ITEM_CODE", 101}, {"QTY", 5}, {"TYPE", 1}}}}}});
  const engine::Json before = Stored();
  StartPlanDays(kFIELD_HAND_2);
  EXPECT_EQ(stories.back(), 13) << "END_STORY3";
  EXPECT_EQ(manager.FinishCount(), 0) << "no day was played";
  FinishStory(13);
  const engine::Json after = Stored();
  // A document without a date counts as 0, so the expected date would then be 3.
  EXPECT_EQ(after.at("DATE"), before.value("DATE", 0) + 3);
  EXPECT_EQ(after.at("SCHEDULE").at(std::to_string(kFIELD_HAND_2)).at("COUNT"), 3);
  EXPECT_EQ(after.at("ITEM").at("101").at("QTY"), 5) << "nothing was paid";
}

// The popup shown last, found under the UI root.
Quillmark::UIPopUp* ShownPopup(engine::Transform& root) {
  // The search goes depth first in child order and keeps the latest match, so a later sibling
  // replaces an earlier one and a popup nested inside another replaces its parent. With none
  // active the result is null.
  Quillmark::UIPopUp* last = nullptr;
  for (size_t i = 0; i < root.ChildCount(); ++i) {
    engine::GameObject& child = root.GetChild(i)->gameObject();
    auto* popup = child.GetComponent<Quillmark::UIPopUp>();
    if (popup && child.ActiveSelf()) last = popup;
    if (Quillmark::UIPopUp* inner = ShownPopup(*root.GetChild(i))) last = inner;
  }
  return last;
}

// Leaving the retry screen asks first. Confirming clears the run, closes the screen and returns to
// the lobby once.
TEST_F(ScheduleEndsTest, GivingUpAfterADeathResetsTheRunAndReturnsToTheLobby) {
  DieOnTheThirdDay();
  retry->OnEscapeEvent();
  Quillmark::UIPopUp* popup = ShownPopup(*GameManager::Instance()->GetUIRoot());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->MainText(), "Giving up starts the run over. Give up?");
  ASSERT_EQ(popup->Buttons().size(), 2u);
  // The second button confirms giving up. It is pressed through its UIButton, so the wiring from
  // button to popup is tested as well.
  popup->Buttons()[1]->CacheGameObject().GetComponent<ui::UIButton>()->OnClick();
  WaitForRequests();
  Play(3);  // the reset's white fade
  const engine::Json stored = Stored();
  // ORDER -1 marks that no schedule is running, unlike 0, which is the first schedule of a plan.
  EXPECT_EQ(stored.at("SCHEDULE_ACTIVE").at("ORDER"), -1);
  EXPECT_EQ(stored.at("SCHEDULE_ACTIVE").at("DEATH_ENDING_STORY_INDEX"), 0);
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIScheduleActiveRetry>());
  EXPECT_EQ(lobbyReturns, 1);
  EXPECT_EQ(manager.FinishCount(), 0);
}

}  // namespace
