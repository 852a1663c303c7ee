/*
 * Builds the packets of plan starts, schedule ends, deaths, retries, search events and resets, and
 * compares them as JSON with literal expectations, so an extra or absent key fails as well as a
 * wrong value. A case signs in a player document and then makes one builder call. The fixture's
 * ledger supplies the outcome of the schedule; a test sets it before its cases, and it holds until
 * changed. Some tests also read the local user data afterwards, because building a packet changes
 * it too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/net/packets/PacketFixture.h"

namespace {

using engine::Json;
using test::PacketCase;

class SchedulePacketsTest : public test::PacketFixture {
 protected:
  // Signs in each document before making a new builder for it. A mismatch does not stop the later
  // cases. The cases hold bare char pointers, so strings built at run time must outlive this call.
  void RunCases(const std::vector<PacketCase>& cases) {
    for (const PacketCase& c : cases) {
      SignIn(c.document);
      PacketBuilder builder = Builder();
      test::ExpectPacket(c.build(builder), c.expected, c.action);
    }
  }

  // Dereferences the lookup without a check, so the index must be a STORY_SEQ row of the fixture,
  // 20 to 24.
  const StorySeqTableData& Story(int32_t index) { return *tables.GetStorySeqData(index); }
};

TEST_F(SchedulePacketsTest, PlanStartDeathAndAdvertBonus) {
  // Both death packets carry these two counts; the plan start sends 0 for each although the ledger
  // holds 2 and 1.
  ledger.finishCount = 2;
  ledger.successCount = 1;
  // The advert bonus pays out AD_REWARD_QTY as coins: 100 + 30 = 130. Its one log entry takes slot
  // 0, and slot 1, still filled from the last packet, is sent as null.
  RunCases({
      {"start a plan of schedules 5, 9 and 12",
       R"({"PERFORM": {"SCHEDULE_COUNT": 4, "DAILY_PERFORM": {"SCHEDULE_COUNT": 2}}})",
       [](PacketBuilder& b) {
         // A plan counts once however many schedules it has, so the total goes from 4 to 5. The
         // daily count is sent as 1 against a stored 2, so it is no plain increment.
         return b.StartSchedulePacket({5, 9, 12});
       },
       R"({"SCHEDULE_LIST": {"0": {"INDEX": 5, "ORDER": 0}, "1": {"INDEX": 9, "ORDER": 1},
                             "2": {"INDEX": 12, "ORDER": 2}},
           "SCHEDULE_ACTIVE": {"ORDER": 0, "AD_REWARD_QTY": 0, "FINISH_COUNT": 0, "SUCCESS_COUNT": 0,
                               "END_STORY_INDEX": 0, "ITEM": null},
           "PERFORM": {"SCHEDULE_COUNT": 5, "DAILY_PERFORM": {"SCHEDULE_COUNT": 1}}})"},
      {"death with a coin loss",
       R"({"STATE": {"200": {"INDEX": 200, "QTY": 50, "TYPE": 1}, "209": {"INDEX": 209, "QTY": 1, "TYPE": 2}},
           "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100}, "401": {"ITEM_CODE": 401, "QTY": 2}},
           "SCHEDULE_ACTIVE": {"AD_REWARD_QTY": 10},
           "PERFORM": {"OBTAIN_ITEM": {"401": {"ITEM_CODE": 401, "QTY": 5}}}})",
       [](PacketBuilder& b) {
         // The arguments are changes, not totals: stat 200 goes 50 + 5 = 55 and coins 100 - 20 =
         // 80. Only the gain enters OBTAIN_ITEM, 5 + 1 = 6 for item 401. AD_REWARD_QTY is absent
         // here, where 10 - 20 would be negative.
         return b.StartDeathPacket({{200, 5}, {209, -1}}, {Item{0, 101, -20}, Item{0, 401, 1}}, 23);
       },
       R"({"STATE": {"200": {"INDEX": 200, "QTY": 55, "TYPE": 1}, "209": {"INDEX": 209, "QTY": 0, "TYPE": 2}},
           "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 80, "DT": 1000000, "TYPE": 1},
                    "401": {"ITEM_CODE": 401, "QTY": 3, "DT": 1000000, "TYPE": 3}},
           "PERFORM": {"OBTAIN_ITEM": {"401": {"ITEM_CODE": 401, "QTY": 6, "DT": 1000000, "TYPE": 3}}},
           "SCHEDULE_ACTIVE": {"DEATH_ENDING_STORY_INDEX": 23, "FINISH_COUNT": 2, "SUCCESS_COUNT": 1,
                               "ING_COUNT": 0}})"},
      {"death with a coin gain and no death ending",
       R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100}}, "SCHEDULE_ACTIVE": {"AD_REWARD_QTY": 10}})",
       [](PacketBuilder& b) {
         // A coin gain raises the advert reward with it, 10 + 20 = 30. Story index 0 means no
         // death ending, so DEATH_ENDING_STORY_INDEX is left out rather than sent as 0.
         return b.StartDeathPacket({}, {Item{0, 101, 20}}, 0);
       },
       R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 120, "DT": 1000000, "TYPE": 1}},
           "PERFORM": {"OBTAIN_ITEM": {"101": {"ITEM_CODE": 101, "QTY": 20, "DT": 1000000, "TYPE": 1}}},
           "SCHEDULE_ACTIVE": {"AD_REWARD_QTY": 30, "FINISH_COUNT": 2, "SUCCESS_COUNT": 1, "ING_COUNT": 0}})"},
      {"plan advert bonus over the last packet's two log entries",
       R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100}}, "SCHEDULE_ACTIVE": {"AD_REWARD_QTY": 30},
           "LOG": {"0": {"ITEM_CODE": 100}, "1": {"ITEM_CODE": 101}}})",
       [](PacketBuilder& b) { return b.ScheduleActiveAdPacket(); },
       R"({"AD": {"SCHEDULE_AD_ST": "1000000"},
           "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 130, "DT": 1000000, "TYPE": 1}},
           "LOG": {"0": {"ITEM_CODE": 101, "BEFORE_QTY": 100, "AFTER_QTY": 130, "QTY": 30,
                         "TYPE": "ScheduleAd"}, "1": null},
           "PERFORM": {"OBTAIN_ITEM": {"101": {"ITEM_CODE": 101, "QTY": 30, "DT": 1000000, "TYPE": 1}}}})"},
  });
}

// Building the packet already empties the plan's item list and raises the count in the local data,
// before any reply. The returned packet is dropped because only those changes are checked.
TEST_F(SchedulePacketsTest, PlanStartEmptiesThePlanRewardsAndRaisesTheCountAtOnce) {
  SignIn(R"({"SCHEDULE_ACTIVE": {"ITEM": {"401": {"ITEM_CODE": 401, "QTY": 2}}},
             "PERFORM": {"SCHEDULE_COUNT": 4}})");
  Builder().StartSchedulePacket({5, 9, 12});
  EXPECT_TRUE(data.UserData().SCHEDULE_ACTIVE.ITEM.empty());
  EXPECT_EQ(data.UserData().PERFORM.SCHEDULE_COUNT, 5);
}

// An object member without braces, to be spliced into a document whose text supplies the commas.
// Each key equals the ORDER of its entry.
constexpr const char* kPlan =
    R"("SCHEDULE_LIST": {"0": {"INDEX": 5, "ORDER": 0}, "1": {"INDEX": 9, "ORDER": 1},
                                                   "2": {"INDEX": 12, "ORDER": 2}})";

TEST_F(SchedulePacketsTest, EndOfEachScheduleSavesTheLedgerAndMovesThePlanOn) {
  // Coins are added to the balance (100 + 15 = 115) and to AD_REWARD_QTY (10 + 15 = 25), while
  // item 401 rises in ITEM (1 + 1 = 2) and in the plan's own item list (2 + 1 = 3).
  ledger.items = {Item{0, 101, 15}, Item{0, 401, 1}};
  ledger.stats = {{200, 3}};
  const std::string firstEnd = std::string(R"({"DATE": 3, )") + kPlan + R"(,
      "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100}, "401": {"ITEM_CODE": 401, "QTY": 1}},
      "SCHEDULE_ACTIVE": {"ORDER": 0, "AD_REWARD_QTY": 10, "ITEM": {"401": {"ITEM_CODE": 401, "QTY": 2}}},
      "STATE": {"200": {"INDEX": 200, "QTY": 10, "TYPE": 1}}})";
  // ORDER 0 points at schedule 5, which has no SCHEDULE entry yet, so the packet sends a whole one
  // with GROUP_CODE 300 from the design table and COUNT 3. DATE moves by the same 3, from 3 to 6.
  RunCases({{"first end story of a schedule never played", firstEnd.c_str(),
             [this](PacketBuilder& b) { return b.FinishStoryPacket(Story(20)); },
             R"({"STORY": {"20": {"INDEX": 20, "DT": 1000000}},
                 "PERFORM": {"STORY": {"20": {"INDEX": 20, "DT": 1000000}},
                             "OBTAIN_ITEM": {"101": {"ITEM_CODE": 101, "QTY": 15, "DT": 1000000, "TYPE": 1},
                                             "401": {"ITEM_CODE": 401, "QTY": 1, "DT": 1000000, "TYPE": 3}}},
                 "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 115, "DT": 1000000, "TYPE": 1},
                          "401": {"ITEM_CODE": 401, "QTY": 2, "DT": 1000000, "TYPE": 3}},
                 "SCHEDULE_ACTIVE": {"AD_REWARD_QTY": 25,
                                     "ITEM": {"401": {"ITEM_CODE": 401, "QTY": 3, "DT": 1000000, "TYPE": 3}},
                                     "ORDER": 1, "FINISH_COUNT": 0, "SUCCESS_COUNT": 0, "END_STORY_INDEX": 0},
                 "STATE": {"200": {"INDEX": 200, "QTY": 13, "TYPE": 1}},
                 "DATE": 6,
                 "SCHEDULE": {"5": {"INDEX": 5, "GROUP_CODE": 300, "COUNT": 3}}})"}});
  EXPECT_EQ(data.UserData().SCHEDULE_ACTIVE.ORDER, 1);

  // Emptied so that the next packet has no ITEM, STATE or OBTAIN_ITEM keys and shows only the end
  // of the plan.
  ledger.items.clear();
  ledger.stats.clear();
  const std::string thirdEnd = std::string(R"({"DATE": 6, )") + kPlan + R"(,
      "SCHEDULE_ACTIVE": {"ORDER": 2}, "SCHEDULE": {"12": {"INDEX": 12, "GROUP_CODE": 302, "COUNT": 3}}})";
  // An existing SCHEDULE entry is sent without GROUP_CODE, its COUNT raised from 3 to 6. ORDER 2
  // was the last slot, so the packet closes the plan with ORDER -1 and a null SCHEDULE_LIST.
  RunCases({{"third end story: a schedule played before, the plan is over", thirdEnd.c_str(),
             [this](PacketBuilder& b) { return b.FinishStoryPacket(Story(20)); },
             R"({"STORY": {"20": {"INDEX": 20, "DT": 1000000}},
                 "PERFORM": {"STORY": {"20": {"INDEX": 20, "DT": 1000000}}},
                 "SCHEDULE_ACTIVE": {"ORDER": -1, "FINISH_COUNT": 0, "SUCCESS_COUNT": 0, "END_STORY_INDEX": 0},
                 "DATE": 9, "SCHEDULE": {"12": {"INDEX": 12, "COUNT": 6}}, "SCHEDULE_LIST": null})"}});
  // The local slot reads 3 until the reply is merged.
  EXPECT_EQ(data.UserData().SCHEDULE_ACTIVE.ORDER, 3);
}

TEST_F(SchedulePacketsTest, StoryFinishByType) {
  // Of the cases below, only the search story sends this index, as END_STORY_INDEX.
  ledger.endStoryIndex = 77;
  // Finishing a story records it in PERFORM.STORY, and the story's TYPE picks the rest. The target
  // story pays stat 201, where 95 + 10 = 105 stops at MAX 100. The normal ending sends null for
  // each stored schedule and story; stat 200 ends at 40 + 10 = 50, counted from its value before
  // the reset, and the life stats return to DEFAULT 8. Item 402 still counts as obtained once in
  // PERFORM.
  RunCases({
      {"search story", "{}", [this](PacketBuilder& b) { return b.FinishStoryPacket(Story(21)); },
       R"({"STORY": {"21": {"INDEX": 21, "DT": 1000000}},
           "PERFORM": {"STORY": {"21": {"INDEX": 21, "DT": 1000000}}},
           "SCHEDULE_ACTIVE": {"SEARCH_STORY_INDEX": 0, "END_STORY_INDEX": 77}})"},
      {"target story with a stat reward clamped at MAX",
       R"({"STATE": {"201": {"INDEX": 201, "QTY": 95, "TYPE": 1}}})",
       [this](PacketBuilder& b) { return b.FinishStoryPacket(Story(24)); },
       R"({"STORY": {"24": {"INDEX": 24, "DT": 1000000}},
           "PERFORM": {"STORY": {"24": {"INDEX": 24, "DT": 1000000}}},
           "STATE": {"201": {"INDEX": 201, "QTY": 100, "TYPE": 1}}})"},
      // The ending is not added to STORY; the stat reward replaces the reset entry of
      // Strength; the IS_INIT necessity ends at 0 although it is also a reward.
      {"normal ending: run reset with rewards",
       R"({"STORY": {"3": {"INDEX": 3}, "20": {"INDEX": 20}},
           "SCHEDULE": {"5": {"INDEX": 5, "GROUP_CODE": 300, "COUNT": 9}},
           "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100}, "402": {"ITEM_CODE": 402, "QTY": 2}},
           "STATE": {"200": {"INDEX": 200, "QTY": 40, "TYPE": 1}}})",
       [this](PacketBuilder& b) { return b.FinishStoryPacket(Story(22)); },
       R"({"PERFORM": {"STORY": {"22": {"INDEX": 22, "DT": 1000000}},
                       "OBTAIN_ITEM": {"402": {"ITEM_CODE": 402, "QTY": 1, "DT": 1000000, "TYPE": 3}}},
           "SCHEDULE_ACTIVE": {"NORMAL_ENDING_STORY_INDEX": 0},
           "COSTUME": {"ITEM_CODE": 700, "DT": 1000000}, "TOOL": {"ITEM_CODE": 0, "DT": 1000000},
           "SCHEDULE": {"5": null}, "STORY": {"3": null, "20": null}, "DATE": 0,
           "STATE": {"200": {"INDEX": 200, "QTY": 50, "TYPE": 1},
                     "201": {"INDEX": 201, "QTY": 0, "DT": 1000000}, "202": {"INDEX": 202, "QTY": 0, "DT": 1000000},
                     "203": {"INDEX": 203, "QTY": 0, "DT": 1000000}, "204": {"INDEX": 204, "QTY": 0, "DT": 1000000},
                     "205": {"INDEX": 205, "QTY": 0, "DT": 1000000}, "206": {"INDEX": 206, "QTY": 0, "DT": 1000000},
                     "207": {"INDEX": 207, "QTY": 0, "DT": 1000000}, "208": {"INDEX": 208, "QTY": 0, "DT": 1000000},
                     "209": {"INDEX": 209, "QTY": 8}, "210": {"INDEX": 210, "QTY": 8},
                     "211": {"INDEX": 211, "QTY": 8}, "212": {"INDEX": 212, "QTY": 8}},
           "ITEM": {"402": {"ITEM_CODE": 402, "QTY": 0, "DT": 1000000, "TYPE": 3}}})"},
      {"death ending seen", "{}",
       [](PacketBuilder& b) { return b.FinishDeathEndingStoryPacket(23); },
       R"({"SCHEDULE_ACTIVE": {"IS_ACTIVE_RETRY": true}, "STORY": {"23": {"INDEX": 23, "DT": 1000000}},
           "PERFORM": {"STORY": {"23": {"INDEX": 23, "DT": 1000000}}}})"},
      {"normal ending registered", "{}",
       [](PacketBuilder& b) { return b.NormalEndingStoryPacket(22); },
       R"({"SCHEDULE_ACTIVE": {"NORMAL_ENDING_STORY_INDEX": 22}})"},
  });
}

// A retry clears IS_ACTIVE_RETRY and DEATH_ENDING_STORY_INDEX. The reward is looked up through
// that story index, so it must still be set when the packet is built.
TEST_F(SchedulePacketsTest, RetryRestoresLifeStatsAndPaysTheDeathEndingOnTopOfThePrice) {
  const char* dead =
      R"({"STATE": {"209": {"INDEX": 209, "QTY": 0, "TYPE": 2}, "210": {"INDEX": 210, "QTY": 3, "TYPE": 2},
                                   "200": {"INDEX": 200, "QTY": 5, "TYPE": 1}},
                         "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100}},
                         "SCHEDULE_ACTIVE": {"DEATH_ENDING_STORY_INDEX": 23, "IS_ACTIVE_RETRY": true}})";
  // The first argument is added to each life stat in the document and stops at MAX: 0 + 5 = 5 and
  // 3 + 5 = 8 for coins, while 0 + 20 becomes 10 for the advert. Stat 200 is no life stat and
  // stays out.
  RunCases({
      // 30 coins paid (100 -> 70) and the ending's 50 coins (a Stat-typed reward, paid as an
      // item) added on top: 120.
      {"coin retry", dead,
       [](PacketBuilder& b) {
         // The second argument is the balance after the price, not the price. The advert case
         // passes none and its story 99 has no row, so it sends no ITEM, LOG or PERFORM.
         return b.ScheduleActiveRetryPacket(5, QtyData{101, 70});
       },
       R"({"STATE": {"209": {"INDEX": 209, "QTY": 5, "TYPE": 2}, "210": {"INDEX": 210, "QTY": 8, "TYPE": 2}},
           "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 120, "DT": 1000000, "TYPE": 1}},
           "LOG": {"0": {"ITEM_CODE": 101, "BEFORE_QTY": 70, "AFTER_QTY": 120, "QTY": 50, "TYPE": "RetryAd"}},
           "PERFORM": {"OBTAIN_ITEM": {"101": {"ITEM_CODE": 101, "QTY": 50, "DT": 1000000, "TYPE": 1}}},
           "SCHEDULE_ACTIVE": {"IS_ACTIVE_RETRY": false, "DEATH_ENDING_STORY_INDEX": 0}})"},
      {"advert retry after a death ending without a row",
       R"({"STATE": {"209": {"INDEX": 209, "QTY": 0, "TYPE": 2}}, "SCHEDULE_ACTIVE": {"DEATH_ENDING_STORY_INDEX": 99}})",
       [](PacketBuilder& b) { return b.ScheduleActiveRetryPacket(20, std::nullopt); },
       R"({"STATE": {"209": {"INDEX": 209, "QTY": 10, "TYPE": 2}},
           "SCHEDULE_ACTIVE": {"IS_ACTIVE_RETRY": false, "DEATH_ENDING_STORY_INDEX": 0}})"},
  });
}

TEST_F(SchedulePacketsTest, SearchEventSavesTheLedgerAndTheFirstTakingOfAChoice) {
  ledger.finishCount = 3;
  ledger.successCount = 2;
  VNSelectData choice = VNSelectData::FromJson(test::JsonOf(
      R"({"SELECT_INDEX": 55, "STORY_INDEX": 21, "REWARD": [{"ITEM_CODE": 200, "QTY": 96}]})"));
  const char* document = R"({"STATE": {"200": {"INDEX": 200, "QTY": 10, "TYPE": 1}},
      "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100}, "401": {"ITEM_CODE": 401, "QTY": 1}},
      "SCHEDULE_ACTIVE": {"AD_REWARD_QTY": 30, "ITEM": {"401": {"ITEM_CODE": 401, "QTY": 2}}}})";
  // The saved change comes first, 10 + 2 = 12, and the choice brings it to 12 + 96 = 108, past MAX
  // 100. The coin loss lowers AD_REWARD_QTY from 30 to 10 and leaves no OBTAIN_ITEM entry.
  auto build = [&choice](PacketBuilder& b) {
    return b.ScheduleSearchEventPacket({{200, 2}}, {Item{0, 101, -20}, Item{0, 401, 1}}, choice);
  };
  // A SELECT entry for 55 marks the choice as taken, so the second case sends neither STATE nor
  // SELECT. The story index and the ledger counts go out all the same.
  RunCases({
      // The choice's stat gain goes on top of the saved change, without a new clamp.
      {"first taking of the choice", document, build,
       R"({"STATE": {"200": {"INDEX": 200, "QTY": 108, "TYPE": 1}},
           "SELECT": {"55": {"INDEX": 55, "DT": 1000000}},
           "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 80, "DT": 1000000, "TYPE": 1},
                    "401": {"ITEM_CODE": 401, "QTY": 2, "DT": 1000000, "TYPE": 3}},
           "PERFORM": {"OBTAIN_ITEM": {"401": {"ITEM_CODE": 401, "QTY": 1, "DT": 1000000, "TYPE": 3}}},
           "SCHEDULE_ACTIVE": {"AD_REWARD_QTY": 10,
                               "ITEM": {"401": {"ITEM_CODE": 401, "QTY": 3, "DT": 1000000, "TYPE": 3}},
                               "SEARCH_STORY_INDEX": 21, "FINISH_COUNT": 3, "SUCCESS_COUNT": 2}})"},
      {"choice taken before, no item changes",
       R"({"SELECT": {"55": {"INDEX": 55}}, "STATE": {"200": {"INDEX": 200, "QTY": 10, "TYPE": 1}}})",
       [&choice](PacketBuilder& b) { return b.ScheduleSearchEventPacket({}, {}, choice); },
       R"({"SCHEDULE_ACTIVE": {"SEARCH_STORY_INDEX": 21, "FINISH_COUNT": 3, "SUCCESS_COUNT": 2}})"},
  });
}

// Beyond what the normal ending resets, this closes the plan: SCHEDULE_LIST becomes null and ORDER
// -1, the value a finished plan gets. Life stats are sent without a DT, the others with one. Coins
// are kept, and ITEM is absent because the player owns no IS_INIT item.
TEST_F(SchedulePacketsTest, ManualResetRestartsTheRunAndClosesThePlan) {
  RunCases(
      {{"reset without IS_INIT items",
        R"({"SCHEDULE": {"5": {"INDEX": 5, "COUNT": 3}}, "STORY": {"3": {"INDEX": 3}},
                 "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 100}}})",
        [](PacketBuilder& b) { return b.ResetPacket(); },
        R"({"COSTUME": {"ITEM_CODE": 700, "DT": 1000000}, "TOOL": {"ITEM_CODE": 0, "DT": 1000000},
                 "SCHEDULE": {"5": null}, "STORY": {"3": null}, "DATE": 0,
                 "STATE": {"200": {"INDEX": 200, "QTY": 0, "DT": 1000000}, "201": {"INDEX": 201, "QTY": 0, "DT": 1000000},
                           "202": {"INDEX": 202, "QTY": 0, "DT": 1000000}, "203": {"INDEX": 203, "QTY": 0, "DT": 1000000},
                           "204": {"INDEX": 204, "QTY": 0, "DT": 1000000}, "205": {"INDEX": 205, "QTY": 0, "DT": 1000000},
                           "206": {"INDEX": 206, "QTY": 0, "DT": 1000000}, "207": {"INDEX": 207, "QTY": 0, "DT": 1000000},
                           "208": {"INDEX": 208, "QTY": 0, "DT": 1000000},
                           "209": {"INDEX": 209, "QTY": 8}, "210": {"INDEX": 210, "QTY": 8},
                           "211": {"INDEX": 211, "QTY": 8}, "212": {"INDEX": 212, "QTY": 8}},
                 "SCHEDULE_LIST": null,
                 "SCHEDULE_ACTIVE": {"ORDER": -1, "AD_REWARD_QTY": 0, "FINISH_COUNT": 0, "SUCCESS_COUNT": 0,
                                     "IS_ACTIVE_RETRY": false, "END_STORY_INDEX": 0, "SEARCH_STORY_INDEX": 0,
                                     "DEATH_ENDING_STORY_INDEX": 0, "NORMAL_ENDING_STORY_INDEX": 0}})"}});
}

}  // namespace
