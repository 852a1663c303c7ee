/*
 * Signs in a player from JSON text and checks what the data manager answers about stats, items,
 * plans, adverts, emotions and mails. The constructor first writes the tables that the answers
 * depend on, such as stat limits and costume bonuses, and SignIn then sets the player's records. A
 * test may sign in again to start from other records, or change UserData directly between two
 * queries. Some queries also change data: asking for a stat record can add one, and asking for a
 * mail's text can rewrite its entries.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/text/LocalizationSettings.h"
#include "framework/text/TextManager.h"
#include "tests/data/PlayerFixture.h"

namespace {

class UserQueriesTest : public test::PlayerFixture {
 protected:
  UserQueriesTest() {
    // The life stats have a default of 8, which differs from 0, so a test can tell whether a
    // missing record falls back to it.
    Table("STATE", R"([{"INDEX": 200, "TYPE": 1, "STATE": {"MAX": 20}},
                       {"INDEX": 201, "TYPE": 1, "STATE": {"MAX": 20}},
                       {"INDEX": 209, "TYPE": 2, "STATE": {"DEFAULT": 8, "MAX": 10}},
                       {"INDEX": 210, "TYPE": 2, "STATE": {"DEFAULT": 8, "MAX": 10}}])");
    // The costume 701 adds 5 to Strength, Moral and (ignored) Health.
    Table("ITEM", R"([{"INDEX": 701, "TYPE": 4, "STAT": [{"INDEX": 200, "QTY": 5},
                      {"INDEX": 201, "QTY": 5}, {"INDEX": 209, "QTY": 5}]}])");
    // The tests below turn on these numbers: the schedule advert answer changes at 60, and the
    // life stat warning appears at 2.
    Table("VALUE", R"([{"INDEX": 10000, "VALUE": 60}, {"INDEX": 10008, "VALUE": 2}])");
    Table("AD", R"([{"DATE": 6}, {"DATE": 9}])");
  }
};

TEST_F(UserQueriesTest, CostumeBonusCountsForStatsOnlyAndIsCappedOnlyWithARecord) {
  SignIn(R"({"COSTUME": {"ITEM_CODE": 701},
             "STATE": {"200": {"INDEX": 200, "QTY": 18, "TYPE": 1},
                       "209": {"INDEX": 209, "QTY": 4, "TYPE": 2}}})");
  // With the costume the sum is 18 + 5 = 23, which is capped at the limit of 20. Without it the
  // saved 18 is returned.
  EXPECT_EQ(data.GetUserStat(200, true), 20);
  EXPECT_EQ(data.GetUserStat(200, false), 18);
  // Stat 201 has no record, so the bonus of 5 stands alone.
  EXPECT_EQ(data.GetUserStat(201, true), 5);
  EXPECT_EQ(data.GetUserStat(201, false), 0);
  // The costume also lists 209, but life stats take no bonus, so the answer stays 4. Stat 210 has
  // no record and gives 0, not its table default of 8.
  EXPECT_EQ(data.GetUserStat(209, true), 4);
  EXPECT_EQ(data.GetUserStat(210, true), 0);
  EXPECT_EQ(data.GetUserCostumeStat(200), 5);
  EXPECT_EQ(data.GetUserCostumeStat(202), 0);
  // A costume the tables lack gives no bonus.
  SignIn(
      R"({"COSTUME": {"ITEM_CODE": 799}, "STATE": {"200": {"INDEX": 200, "QTY": 3, "TYPE": 1}}})");
  // The saved 3 is returned unchanged.
  EXPECT_EQ(data.GetUserStat(200, true), 3);
}

TEST_F(UserQueriesTest, StatRecordsAndLimits) {
  SignIn(R"({"STATE": {"209": {"INDEX": 209, "QTY": 3, "TYPE": 2},
                       "210": {"INDEX": 210, "QTY": 9, "TYPE": 2},
                       "200": {"INDEX": 200, "QTY": 1, "TYPE": 1}}})");
  // Asking for a stat without a record adds one with quantity 0 and returns a reference to it. The
  // second call finds that record instead of adding another, so the list ends at 4 entries, not 5.
  Stat& added = data.GetUserStatData(201);
  EXPECT_EQ(added.INDEX, 201);
  EXPECT_EQ(added.QTY, 0);
  EXPECT_EQ(&data.GetUserStatData(201), &data.UserData().STATE.back());
  EXPECT_EQ(data.UserData().STATE.size(), 4u);

  std::vector<const Stat*> lifeStats = data.GetUserStateTypeList(StateTableData::kTYPE::LIFE_STAT);
  ASSERT_EQ(lifeStats.size(), 2u);
  EXPECT_EQ(lifeStats[1]->INDEX, 210);
  EXPECT_FALSE(data.IsWarningLifeStat());
  // Writing through the returned reference changes the player's data. The lowest life stat falls
  // from 3 to 2, and that is enough for the warning.
  data.GetUserStatData(209).QTY = 2;
  EXPECT_TRUE(data.IsWarningLifeStat());

  // The value is the new quantity, not a change to the saved 3: 7 gives 7, not 10. Results are
  // held between 0 and the limit of 10, so -3 gives 0 and 12 gives 10.
  for (auto [value, held] :
       std::vector<std::pair<int, int>>{{-3, 0}, {0, 0}, {7, 7}, {10, 10}, {12, 10}}) {
    EXPECT_EQ(data.GetStatAfterQty(209, value), held) << value;
  }
}

TEST_F(UserQueriesTest, ItemQueries) {
  SignIn(R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 4, "DT": 77, "TYPE": 1},
                      "900": {"ITEM_CODE": 900, "QTY": 1, "TYPE": 6, "REWARD_DT": 5},
                      "901": {"ITEM_CODE": 901, "QTY": 1, "TYPE": 6},
                      "902": {"ITEM_CODE": 902, "QTY": 0, "TYPE": 6}},
             "SCHEDULE_ACTIVE": {"ITEM": {"401": {"ITEM_CODE": 401, "QTY": 3}}}})");
  EXPECT_EQ(data.GetUserItemCount(101), 4);
  EXPECT_EQ(data.GetUserItemCount(555), 0);
  EXPECT_EQ(data.GetUserItemCount(0), 0);
  EXPECT_EQ(data.GetUserItemDT(101), 77);
  EXPECT_EQ(data.GetUserItemDT(555), 0);
  std::vector<const Item*> gallery = data.GetUserItemTypeList(ItemTableData::kTYPE::Gallery);
  // Item 902 has the right type but quantity 0, so it does not count as owned.
  ASSERT_EQ(gallery.size(), 2u);
  EXPECT_EQ(gallery[0]->ITEM_CODE, 900);
  EXPECT_EQ(gallery[1]->ITEM_CODE, 901);
  // The answer is false once a reward time is set. Item 901 has none and gives true, and so does
  // 555, which has no record at all.
  EXPECT_FALSE(data.GetUserIsReward(900));
  EXPECT_TRUE(data.GetUserIsReward(901));
  EXPECT_TRUE(data.GetUserIsReward(555));
  // One gallery item without a reward time is enough: here it is 901. After the next sign-in only
  // 900 is left, and the answer turns false.
  EXPECT_TRUE(data.GetUserIsGalleryReward());
  // This count comes from the items of the running schedule, not from the player's own items.
  EXPECT_EQ(data.GetUserScheduleRewardCount(401), 3);
  EXPECT_EQ(data.GetUserScheduleRewardCount(0), 0);

  SignIn(R"({"ITEM": {"900": {"ITEM_CODE": 900, "QTY": 1, "TYPE": 6, "REWARD_DT": 5}}})");
  EXPECT_FALSE(data.GetUserIsGalleryReward());
}

TEST_F(UserQueriesTest, PriceCheckAsksForTheStoreOfTheCurrencyOnlyWhenShort) {
  std::vector<kSHOP_TYPE> storeLists;
  // The callback writes to storeLists by reference, so the list is declared first and outlives the
  // connection.
  engine::Connection store =
      DataManager::OnShowStore.Subscribe([&](kSHOP_TYPE list) { storeLists.push_back(list); });
  SignIn(R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 4}, "100": {"ITEM_CODE": 100, "QTY": 1}}})");
  // The player holds 4 of 101 and 1 of 100, so both checks fail and each asks for its own store
  // list. The third check fails too, but passes false and must stay silent.
  EXPECT_FALSE(data.HasItemQty(101, 10, true));
  EXPECT_FALSE(data.HasItemQty(100, 2, true));
  EXPECT_FALSE(data.HasItemQty(401, 1, false));
  EXPECT_EQ(storeLists, (std::vector<kSHOP_TYPE>{kSHOP_TYPE::Coin, kSHOP_TYPE::Dia}));
  storeLists.clear();
  data.GetUserStatData(200);  // unrelated change; the items stay
  // Position 0 is expected to be 101, the record written first. Its quantity becomes exactly the
  // price of 10, which is enough, so no store is asked for.
  data.UserData().ITEM[0].QTY = 10;
  EXPECT_TRUE(data.HasItemQty(101, 10, true));
  EXPECT_TRUE(storeLists.empty());
}

TEST_F(UserQueriesTest, PlanPositionStoriesSchedulesAndTutorials) {
  SignIn(R"({"SCHEDULE_LIST": {"0": {"INDEX": 5, "ORDER": 0}, "1": {"INDEX": 9, "ORDER": 1},
                               "2": {"INDEX": 12, "ORDER": 2}},
             "SCHEDULE": {"5": {"INDEX": 5, "GROUP_CODE": 300, "COUNT": 3},
                          "6": {"INDEX": 6, "GROUP_CODE": 300, "COUNT": 6},
                          "9": {"INDEX": 9, "GROUP_CODE": 301, "COUNT": 3}},
             "STORY": {"12": {"INDEX": 12}}, "TUTORIAL": {"1700": {"TYPE": 2}}})");
  // Positions 0 to 2 give the index of the planned schedule. Position 3 lies past the end and -1
  // before the start, and both give -1.
  for (auto [order, index] :
       std::vector<std::pair<int, int>>{{0, 5}, {1, 9}, {2, 12}, {3, -1}, {-1, -1}}) {
    data.UserData().SCHEDULE_ACTIVE.ORDER = order;
    EXPECT_EQ(data.GetUserScheduleActiveIndex(), index) << order;
  }
  // The loop leaves ORDER at -1, so this check runs with no active schedule.
  EXPECT_TRUE(data.GetUserIsFinishSchedule());
  // The counts of schedules 5 and 6 are added, 3 + 6 = 9, while schedule 9 belongs to another
  // group.
  EXPECT_EQ(data.GetUserGroupCodeScheduleCount(300), 9);
  EXPECT_EQ(data.GetUserGroupCodeScheduleCount(302), 0);
  EXPECT_EQ(data.GetUserScheduleCount(6), 6);
  EXPECT_EQ(data.GetUserScheduleCount(7), 0);
  EXPECT_TRUE(data.GetUserIsStory(12));
  EXPECT_FALSE(data.GetUserIsStory(13));
  // A finished tutorial is found by its TYPE; the key 1700 plays no part in the question.
  EXPECT_TRUE(data.GetUserIsFinishTutorial(2));
  EXPECT_FALSE(data.GetUserIsFinishTutorial(1));
  SignIn("{}");
  EXPECT_EQ(data.GetUserScheduleActiveIndex(), -1);
}

TEST_F(UserQueriesTest, AdvertQueries) {
  SignIn(R"({"DATE": 9})");
  // Date 9 has a row in the advert table. Date 7 lies between the rows for 6 and 9 and gives
  // false, so the dates are matched exactly and not as a range.
  EXPECT_TRUE(data.GetUserIsAd());
  data.UserData().DATE = 7;
  EXPECT_FALSE(data.GetUserIsAd());
  // The limit of 60 itself is excluded: 59.9 passes and 60.0 does not.
  EXPECT_TRUE(data.GetUserIsScheduleAd(59.9f));
  EXPECT_FALSE(data.GetUserIsScheduleAd(60.0f));
}

TEST_F(UserQueriesTest, EmotionTakesTheCandidateOfSmallestOrderElseTheGreatestOrder) {
  Table("EMOTION", R"([
    {"INDEX": 1, "ORDER": 3, "TYPE": 1, "QTY": 10, "TARGET": [{"INDEX": 200}, {"INDEX": 201}]},
    {"INDEX": 2, "ORDER": 2, "TYPE": 2, "QTY": 2, "TARGET": [{"INDEX": 200}], "BASE": [{"INDEX": 201}]},
    {"INDEX": 3, "ORDER": 5, "TYPE": 1, "QTY": 0},
    {"INDEX": 4, "ORDER": 5, "TYPE": 1, "QTY": 0}])");
  struct Case {
    int strength, moral, face;
  };
  // Row 1: Strength + Moral below 10. Row 2: Moral x 2 below Strength.
  for (const Case& c : std::vector<Case>{{3, 3, 1}, {9, 0, 2}, {9, 4, 2}, {8, 4, 4}}) {
    SignIn(R"({"STATE": {"200": {"INDEX": 200, "QTY": )" + std::to_string(c.strength) +
           R"(, "TYPE": 1}, "201": {"INDEX": 201, "QTY": )" + std::to_string(c.moral) +
           R"(, "TYPE": 1}}})");
    EXPECT_EQ(data.GetUserEmotion(), c.face) << c.strength << "/" << c.moral;
  }
}

TEST(MailQueriesTest, OnlyExpireMailsExpireOutsideTheirWindow) {
  struct Case {
    int type;
    int64_t start, end, now;
    bool expired;
  };
  // For type 2 both ends of the window are still valid, so 100 and 200 pass while 99 and 201
  // expire. Two zeros mean no window at all. An end of 0 with a start of 100 is not open-ended:
  // 150 counts as expired. Types 3 and 4 do not expire even at 999.
  const std::vector<Case> cases = {{2, 0, 0, 500, false},     {2, 100, 200, 100, false},
                                   {2, 100, 200, 200, false}, {2, 100, 200, 99, true},
                                   {2, 100, 200, 201, true},  {2, 100, 0, 150, true},
                                   {3, 100, 200, 999, false}, {4, 100, 200, 999, false}};
  for (const Case& c : cases) {
    Mail mail;
    mail.TYPE = c.type;
    mail.STDT = c.start;
    mail.EDDT = c.end;
    EXPECT_EQ(DataManager::GetIsExpireMail(mail, c.now), c.expired)
        << c.type << " " << c.start << ".." << c.end << " at " << c.now;
  }
}

TEST_F(UserQueriesTest, MailWithoutTheCurrentLanguageKeepsOnlyAnEntryOfIt) {
  // The language is a shared setting, so it has to be set before the mail is asked for its text.
  Quillmark::LocalizationSettings::Instance().SaveData("Japanese");
  Mail mail;
  mail.TYPE = 3;
  mail.LOCALIZATION = {{"English", "Hello", "Text", ""}, {"Korean", "K", "T", ""}};
  // The call rewrites the mail itself: the English and Korean entries go, and one Japanese entry
  // takes their place. The returned reference points into that list, so later changes to the list
  // may invalidate it.
  MailLocalization& entry = DataManager::GetMailLocalization(mail);
  ASSERT_EQ(mail.LOCALIZATION.size(), 1u);
  EXPECT_EQ(&entry, &mail.LOCALIZATION[0]);
  EXPECT_EQ(entry.LANGUAGE, "Japanese");
  EXPECT_EQ(entry.TITLE, "");
  EXPECT_EQ(entry.MESSAGE, "");

  // A mail of type 4 takes its title from text 8300 and its message from 8301, so these texts must
  // be loaded before the query.
  Quillmark::TextManager::Instance()->LoadBundleTextFile(
      R"([{"INDEX": 8300, "SCRIPT": {"JAPANESE": "Welcome"}},
          {"INDEX": 8301, "SCRIPT": {"JAPANESE": "A gift"}}])");
  Mail tutorialMail;
  tutorialMail.TYPE = 4;
  EXPECT_EQ(DataManager::GetMailLocalization(tutorialMail).TITLE, "Welcome");
  // The entry read here exists because the call above has just added it to the mail.
  EXPECT_EQ(tutorialMail.LOCALIZATION[0].MESSAGE, "A gift");

  Quillmark::LocalizationSettings::Instance().SaveData("Korean");
  // With an entry for the current language, the mail is left as it is and both entries stay.
  mail.LOCALIZATION = {{"English", "Hello", "Text", ""}, {"Korean", "K", "T", ""}};
  EXPECT_EQ(DataManager::GetMailLocalization(mail).TITLE, "K");
  EXPECT_EQ(mail.LOCALIZATION.size(), 2u);
}

}  // namespace
