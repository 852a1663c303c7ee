/*
 * Plays through the goals screen, with its daily and total tabs, and checks which row of each
 * chain is shown, whether it can be claimed and what a claim sends and stores. Tests set the day's
 * and the overall schedule counts, open the screen and tap a row's reward. The two counts act
 * separately: the overall one moves a daily chain along, while the day's count decides whether its
 * shown row can be claimed. After changing counts, the tests reopen the screen before they look at
 * the rows again, and a reopened screen starts on the daily tab.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "screens/perform/UIPerform.h"
#include "screens/perform/UIPerformSlot.h"
#include "screens/perform/UIPerformTabSlot.h"
#include "tests/screens/common/MenuFixture.h"

namespace {

using Quillmark::GameManager;

// Schedule-count chains of the shipped tables: daily 102 (1) -> 103 (3), total 202 (3) ->
// 203 (10) -> 204 (30).
constexpr int32_t kDAILY_CHAIN = 2;
// Both constants are GROUP_CODE values, which Chain() compares, not the INDEX of a row.
constexpr int32_t kTOTAL_CHAIN = 11;

class UIPerformTest : public test::MenuTest {
 protected:
  UIPerform* Open() {
    GameManager::Instance()->Push<UIPerform>(Constants::kPREFAB_UI_PERFORM);
    harness.Step(1, kFRAME);
    return Screen<UIPerform>();
  }
  // Builds the screen anew from the stored data. Slots must be looked up again afterwards, and the
  // total tab tapped again if it is wanted.
  void Reopen() {
    GameManager::Instance()->Pop<UIPerform>();
    harness.Step(1, kFRAME);
    Open();
  }
  // Finds the row currently shown for a chain. Inactive slots are skipped, and nullptr comes back
  // when the chain is not on display, so Claim() needs the right tab to be open.
  UIPerformSlot* Chain(int32_t groupCode) {
    for (UIPerformSlot* slot : harness.scene().FindObjectsOfType<UIPerformSlot>()) {
      if (slot->CacheGameObject().ActiveSelf() && slot->Row().GROUP_CODE == groupCode) return slot;
    }
    return nullptr;
  }
  UIPerformTabSlot* Tab(PerformData::kTAB_TYPE type) {
    for (UIPerformTabSlot* tab : harness.scene().FindObjectsOfType<UIPerformTabSlot>()) {
      if (tab->Type() == type) return tab;
    }
    return nullptr;
  }
  // Reads the order from the object names rather than from the order of the grid's children. Names
  // such as "002" are padded with zeros, so sorting them as text also sorts them as numbers;
  // without the padding "10" would come before "2". Rows with equal names fall back to the lower
  // INDEX.
  std::vector<int32_t> RowsInOrder() {
    engine::Transform& grid = Part<UIPerform>("Rows/Grid").transform();
    std::vector<std::pair<std::string, int32_t>> named;
    for (size_t i = 0; i < grid.ChildCount(); ++i) {
      engine::GameObject& row = grid.GetChild(i)->gameObject();
      if (row.ActiveSelf())
        named.emplace_back(row.Name(), row.GetComponent<UIPerformSlot>()->Row().INDEX);
    }
    std::stable_sort(named.begin(), named.end());
    std::vector<int32_t> codes;
    for (const auto& [name, code] : named) codes.push_back(code);
    return codes;
  }
  std::string SlotText(UIPerformSlot* slot, const std::string& path) {
    return LabelText(slot->transform().Find(path)->gameObject());
  }
  // Waits for idle after the tap, so an accepted claim has been answered and the row updated on
  // return. A refused one passes through the same path.
  void Claim(int32_t groupCode) {
    TapOn(Chain(groupCode)->transform().Find("Reward")->gameObject());
    StepUntilIdle();
  }
  // The overall count sits directly under PERFORM and the day's count one level deeper, under
  // DAILY_PERFORM. The parameters come in the opposite order to the text, daily first.
  void SetScheduleCounts(int32_t daily, int32_t total) {
    Change("{\"PERFORM\": {\"SCHEDULE_COUNT\": " + std::to_string(total) +
           ", \"DAILY_PERFORM\": {\"SCHEDULE_COUNT\": " + std::to_string(daily) + "}}}");
  }
};

TEST_F(UIPerformTest, OpensOnTheDailyTabSortedByOrderAndSwitchesTabsByTap) {
  UIPerform* perform = Open();
  ASSERT_NE(perform, nullptr);
  EXPECT_EQ(perform->TabType(), PerformData::kTAB_TYPE::Daily);
  EXPECT_TRUE(Tab(PerformData::kTAB_TYPE::Daily)->IsActive());
  EXPECT_FALSE(Tab(PerformData::kTAB_TYPE::Total)->IsActive());
  EXPECT_EQ(LabelText(Tab(PerformData::kTAB_TYPE::Daily)->transform().Find("Label")->gameObject()),
            "Daily");
  // Row 103 is absent because it shares a chain with 102 and only one row of a chain is shown.
  // Rows 203 and 204 are absent from the total tab for the same reason.
  EXPECT_EQ(RowsInOrder(), (std::vector<int32_t>{101, 102, 104}));
  EXPECT_EQ(Chain(kDAILY_CHAIN)->CacheGameObject().Name(), "002");
  EXPECT_EQ(SlotText(Chain(kDAILY_CHAIN), "Reward/Label"), "Claim");

  // The slot's address is kept to compare it after the tap: a rebuilt list would give another
  // object.
  UIPerformSlot* shown = Chain(kDAILY_CHAIN);
  TapOn(Tab(PerformData::kTAB_TYPE::Daily)->CacheGameObject());
  EXPECT_EQ(Chain(kDAILY_CHAIN), shown) << "the tab shown already rebuilds nothing";

  TapOn(Tab(PerformData::kTAB_TYPE::Total)->CacheGameObject());
  EXPECT_EQ(perform->TabType(), PerformData::kTAB_TYPE::Total);
  EXPECT_TRUE(Tab(PerformData::kTAB_TYPE::Total)->IsActive());
  EXPECT_FALSE(Tab(PerformData::kTAB_TYPE::Daily)->IsActive());
  EXPECT_EQ(RowsInOrder(), (std::vector<int32_t>{201, 202, 205, 206, 207, 208, 209, 210, 211}));
  harness.Step(1, kFRAME);
  Capture("perform_total");
}

// A chain shows its first row whose conditions (on the total counters) are not met yet;
// the daily tab measures that row by the day's counters.
TEST_F(UIPerformTest, ClaimsADailyChainAndMovesOnWhenItsNextRowIsShown) {
  Own({{100, 10}, {101, 1000}});
  // Two today meets the 1 that row 102 asks for, while the overall count of 0 keeps the chain from
  // moving past it.
  SetScheduleCounts(2, 0);
  Open();
  UIPerformSlot* slot = Chain(kDAILY_CHAIN);
  EXPECT_EQ(slot->Row().INDEX, 102);
  EXPECT_TRUE(slot->IsReward());
  // The gauge shows the real count even beyond its target, 2 against 1.
  EXPECT_EQ(SlotText(slot, "Gauge/Current"), "2");
  EXPECT_EQ(SlotText(slot, "Gauge/Target"), "1");
  Capture("perform_daily");

  Claim(kDAILY_CHAIN);
  std::vector<engine::Json> sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  const engine::Json& claim = sent[0]["PERFORM"]["DAILY_PERFORM"]["FINISH_PERFORM"]["102"];
  EXPECT_EQ(claim["INDEX"], 102);
  EXPECT_TRUE(claim["DT"].is_number());
  // The new balance is 1000 + 100 = 1100; the 100 gained is sent separately under OBTAIN_ITEM.
  EXPECT_EQ(sent[0]["ITEM"]["101"]["QTY"], 1100);
  EXPECT_EQ(sent[0]["PERFORM"]["OBTAIN_ITEM"]["101"]["QTY"], 100);
  EXPECT_FALSE(sent[0]["PERFORM"].contains("FINISH_PERFORM")) << "a daily row is not a total one";
  EXPECT_EQ(Stored("ITEM")["101"]["QTY"], 1100);
  EXPECT_EQ(Stored("PERFORM")["DAILY_PERFORM"]["FINISH_PERFORM"]["102"]["INDEX"], 102);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Goal reward claimed."});
  ClearToasts();

  slot = Chain(kDAILY_CHAIN);
  EXPECT_EQ(slot->Row().INDEX, 102) << "the chain's shown row is still this one, now claimed";
  EXPECT_TRUE(slot->IsFinish());
  EXPECT_EQ(SlotText(slot, "Reward/Label"), "Claimed");
  EXPECT_FALSE(slot->transform().Find("Reward/Info")->gameObject().ActiveSelf());
  Capture("perform_daily_claimed");
  // A second claim of the same row must be turned down locally, with a toast and no request.
  Claim(kDAILY_CHAIN);
  EXPECT_TRUE(SentPackets().empty());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"You have already claimed this reward."});
  ClearToasts();

  // The overall count of 1 meets row 102, so the chain goes on to 103. That row asks for 3 today
  // and only 2 are done, so it is shown but cannot be claimed.
  SetScheduleCounts(2, 1);
  Reopen();
  slot = Chain(kDAILY_CHAIN);
  EXPECT_EQ(slot->Row().INDEX, 103);
  EXPECT_FALSE(slot->IsReward());
  EXPECT_EQ(SlotText(slot, "Gauge/Target"), "3");
  Claim(kDAILY_CHAIN);
  EXPECT_TRUE(SentPackets().empty());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Today's goal is not reached yet."});
  ClearToasts();

  // Three today reaches the target of 103. The overall count stays at 1, below 3, so the chain
  // still shows this row after the claim.
  SetScheduleCounts(3, 1);
  Reopen();
  Claim(kDAILY_CHAIN);
  sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["PERFORM"]["DAILY_PERFORM"]["FINISH_PERFORM"]["103"]["INDEX"], 103);
  // Item 100 goes from 10 to 13, with 3 sent as the gain.
  EXPECT_EQ(sent[0]["ITEM"]["100"]["QTY"], 13);
  EXPECT_EQ(sent[0]["PERFORM"]["OBTAIN_ITEM"]["100"]["QTY"], 3);
  EXPECT_EQ(Stored("ITEM")["100"]["QTY"], 13);
  EXPECT_TRUE(Chain(kDAILY_CHAIN)->IsFinish());
}

// Each total row also asks for its own claim (a condition not counted), so its chain
// moves on only once the row is claimed.
TEST_F(UIPerformTest, ClaimsATotalChainStepByStepAndRefusesARowNotReached) {
  Own({{100, 10}, {101, 1000}});
  // An overall count of 2 is one short of the 3 that row 202 needs.
  SetScheduleCounts(0, 2);
  Open();
  TapOn(Tab(PerformData::kTAB_TYPE::Total)->CacheGameObject());
  UIPerformSlot* slot = Chain(kTOTAL_CHAIN);
  EXPECT_EQ(slot->Row().INDEX, 202);
  EXPECT_EQ(SlotText(slot, "Gauge/Current"), "2");
  EXPECT_EQ(SlotText(slot, "Gauge/Target"), "3");
  Claim(kTOTAL_CHAIN);
  EXPECT_TRUE(SentPackets().empty());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"This goal is not reached yet."});
  ClearToasts();

  // Thirty meets the targets 3, 10 and 30 at once, so only the missing claims hold the chain back.
  // The day's count of 0 plays no part on this tab.
  SetScheduleCounts(0, 30);
  Reopen();
  TapOn(Tab(PerformData::kTAB_TYPE::Total)->CacheGameObject());
  // The row to claim, the item it pays, the amount and the balance expected afterwards.
  struct Step {
    int32_t index, item, qty, total;
  };
  // The balances build on each other, so the order matters: item 101 goes from 1000 to 1300, and
  // item 100 from 10 to 20 and then to 50.
  for (const Step& step :
       std::vector<Step>{{202, 101, 300, 1300}, {203, 100, 10, 20}, {204, 100, 30, 50}}) {
    const std::string index = std::to_string(step.index);
    const std::string item = std::to_string(step.item);
    // The slot is looked up afresh on each pass, since the claim before it moves the chain on
    // without reopening the screen.
    ASSERT_EQ(Chain(kTOTAL_CHAIN)->Row().INDEX, step.index) << "every row met: one at a time";
    EXPECT_TRUE(Chain(kTOTAL_CHAIN)->IsReward());
    Claim(kTOTAL_CHAIN);
    std::vector<engine::Json> sent = SentPackets();
    ASSERT_EQ(sent.size(), 1u) << index;
    EXPECT_EQ(sent[0]["PERFORM"]["FINISH_PERFORM"][index]["INDEX"], step.index);
    EXPECT_TRUE(sent[0]["PERFORM"]["FINISH_PERFORM"][index]["DT"].is_number());
    // The counterpart of the daily test: a total row must leave the day's record untouched.
    EXPECT_FALSE(sent[0]["PERFORM"].contains("DAILY_PERFORM"));
    EXPECT_EQ(sent[0]["ITEM"][item]["QTY"], step.total);
    EXPECT_EQ(Stored("ITEM")[item]["QTY"], step.total);
    EXPECT_EQ(Stored("PERFORM")["FINISH_PERFORM"][index]["INDEX"], step.index);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Goal reward claimed."});
    ClearToasts();
  }
  EXPECT_EQ(Chain(kTOTAL_CHAIN)->Row().INDEX, 204) << "the last row stays, claimed";
  EXPECT_TRUE(Chain(kTOTAL_CHAIN)->IsFinish());
  Claim(kTOTAL_CHAIN);
  EXPECT_TRUE(SentPackets().empty());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"You have already claimed this reward."});

  harness.PressBack();
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIPerform>()) << "the back key closes the screen";
}

}  // namespace
