/*
 * Merges change replies into a signed-in user document and checks both the resulting records and
 * the notices raised for the UI. SignedIn builds the starting document, and Apply clears the
 * notices before merging, so a test sees just those of its latest reply while the changes to the
 * user add up. Sections differ in how an entry finds its record and in what a null entry does, and
 * the tests pin these differences down one by one. A merge works through a section's entries in
 * the order they are written, so later entries see the effects of earlier ones.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/store/SectionMerge.h"
#include "data/store/UserDocument.h"
#include "tests/data/JsonText.h"

namespace {

using test::JsonOf;

// A signed-in document with two of each keyed list, to merge replies into.
UserData SignedIn(MergeNotices& notices) {
  // Mail ids appear both as a number and as text, and the tests rely on the two forms reading
  // alike. The records' positions matter too, since tests address them by index: coin 101 is
  // ITEM[0] and stat 210 is STATE[1].
  return ReadUserDocument(JsonOf(R"({
    "DATE": 6, "NAME": "Hana", "DT": 1700000000000,
    "COSTUME": {"ITEM_CODE": 700, "DT": 5},
    "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 10, "DT": 111, "TYPE": 1, "REWARD_DT": 222},
             "501": {"ITEM_CODE": 501, "QTY": 2, "TYPE": 3}},
    "SCHEDULE": {"1001": {"INDEX": 1001, "GROUP_CODE": 300, "COUNT": 3},
                 "1004": {"INDEX": 1004, "GROUP_CODE": 302, "COUNT": 6}},
    "SCHEDULE_LIST": {"0": {"INDEX": 1001, "ORDER": 0}, "1": {"INDEX": 1004, "ORDER": 1}},
    "SCHEDULE_ACTIVE": {"ORDER": 1, "FINISH_COUNT": 2, "ING_COUNT": 4,
                        "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 30}}},
    "SELECT": {"6001": {"INDEX": 6001, "DT": 1}},
    "STATE": {"200": {"INDEX": 200, "QTY": 12, "TYPE": 1}, "210": {"INDEX": 210, "QTY": 40, "TYPE": 2}},
    "STORY": {"1": {"INDEX": 1, "DT": 9}, "12": {"INDEX": 12}, "14": {"INDEX": 14}},
    "MAIL": {"1700000000001": {"MAIL_ID": 1700000000001, "TYPE": 4,
                               "REWARD": [{"ITEM_CODE": 101, "QTY": 300}]},
             "1700000000002": {"MAIL_ID": "1700000000002", "TYPE": 3}},
    "TUTORIAL": {"1699999999999": {"TYPE": 1}},
    "PERFORM": {"SCHEDULE_COUNT": 2, "CONNECT_COUNT": 3,
                "STORY": {"1": {"INDEX": 1}},
                "USE_ITEM": {"501": {"ITEM_CODE": 501, "QTY": 1}},
                "DAILY_PERFORM": {"CONNECT_COUNT": 1,
                                  "FINISH_PERFORM": {"101": {"INDEX": 101}}}},
    "LOG": {"0": {"ITEM_CODE": 101, "BEFORE_QTY": 0, "AFTER_QTY": 10, "QTY": 10, "TYPE": "Shop"}}
  })"),
                          notices);
}

class SectionMergeTest : public ::testing::Test {
 protected:
  // Clearing first also drops whatever the sign-in or an earlier reply left in the list.
  void Apply(std::string_view reply) {
    notices.clear();
    ApplyChangeReply(user, JsonOf(reply), notices);
  }

  // Must stay declared above user: members are initialised in declaration order, and user's
  // initialiser passes this list to SignedIn.
  MergeNotices notices;
  UserData user = SignedIn(notices);
};

// Widens each INDEX to 64 bits so that lists of different record types compare against one kind of
// expected vector.
template <typename R>
std::vector<int64_t> Indices(const std::vector<R>& list) {
  std::vector<int64_t> indices;
  for (const R& record : list) indices.push_back(record.INDEX);
  return indices;
}

// The keyed objects of the document become lists in the order they are written, which the index
// checks below depend on.
TEST_F(SectionMergeTest, SignInFillsEverySectionAndDropsUndeclaredMembers) {
  EXPECT_EQ(user.DATE, 6);
  EXPECT_EQ(user.DT, 1700000000000);
  ASSERT_EQ(user.ITEM.size(), 2u);
  EXPECT_EQ(user.ITEM[0].REWARD_DT, 222);
  EXPECT_EQ(Indices(user.SCHEDULE), (std::vector<int64_t>{1001, 1004}));
  EXPECT_EQ(user.SCHEDULE_ACTIVE.FINISH_COUNT, 2);
  // The size is asserted before an element is read, so a short list ends the test instead of
  // reading past its end.
  ASSERT_EQ(user.SCHEDULE_ACTIVE.ITEM.size(), 1u);
  EXPECT_EQ(user.SCHEDULE_ACTIVE.ITEM[0].QTY, 30);
  EXPECT_EQ(Indices(user.STORY), (std::vector<int64_t>{1, 12, 14}));
  ASSERT_EQ(user.MAIL.size(), 2u);
  EXPECT_EQ(user.MAIL[1].MAIL_ID, 1700000000002);  // an id sent as text keeps its value
  EXPECT_EQ(user.PERFORM.CONNECT_COUNT, 3);
  EXPECT_EQ(Indices(user.PERFORM.DAILY_PERFORM.FINISH_PERFORM), (std::vector<int64_t>{101}));
  ASSERT_EQ(user.LOG.size(), 1u);
  EXPECT_EQ(user.LOG[0].TYPE, "Shop");
}

// Absent sections leave empty lists, nested ones included, and a plain sign-in raises no notice.
TEST_F(SectionMergeTest, DocumentWithoutListSectionsHasEmptyLists) {
  MergeNotices none;
  UserData fresh = ReadUserDocument(JsonOf(R"({"NAME": "Hana"})"), none);
  EXPECT_TRUE(fresh.MAIL.empty());
  EXPECT_TRUE(fresh.ITEM.empty());
  EXPECT_TRUE(fresh.PERFORM.DAILY_PERFORM.USE_ITEM.empty());
  EXPECT_TRUE(none.empty());
}

// An entry overwrites the members it carries and keeps the rest: coin 101 goes from 10 to 50 but
// keeps DT 111 and REWARD_DT 222. Code 401 matches no record and goes to the end.
TEST_F(SectionMergeTest, PartialItemEntryOverlaysAndUnknownCodeAppends) {
  Apply(R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 50}, "401": {"ITEM_CODE": 401, "QTY": 1}}})");
  ASSERT_EQ(user.ITEM.size(), 3u);
  const Item& coin = user.ITEM[0];
  EXPECT_EQ(coin.QTY, 50);
  EXPECT_EQ(coin.DT, 111);
  EXPECT_EQ(coin.TYPE, 1);
  EXPECT_EQ(coin.REWARD_DT, 222);
  EXPECT_EQ(user.ITEM[2].ITEM_CODE, 401);
  EXPECT_EQ(notices, MergeNotices{kMERGE_NOTICE::TopBarUpdateUI});
}

// Item 102 raises the notice wherever an item list is merged, and even with QTY 0, so its presence
// counts and not its amount. The count of 1 also rules out a repeat within one reply.
TEST_F(SectionMergeTest, AdRemoveKeySwitchesAdvertsOffInEveryItemRuleList) {
  for (std::string_view reply : {
           R"({"ITEM": {"102": {"ITEM_CODE": 102, "QTY": 0}}})",
           R"({"SCHEDULE_ACTIVE": {"ITEM": {"102": {"ITEM_CODE": 102, "QTY": 1}}}})",
           R"({"PERFORM": {"USE_ITEM": {"102": {"ITEM_CODE": 102, "QTY": 1}}}})",
       }) {
    Apply(reply);
    EXPECT_EQ(std::count(notices.begin(), notices.end(), kMERGE_NOTICE::AdsIgnore), 1) << reply;
  }
}

// A null or a bare number leaves the item as it was, so 101 keeps 10 and 501 keeps 2. The key "x1"
// is not a number, and its entry is dropped although it carries a valid ITEM_CODE.
TEST_F(SectionMergeTest, NullOrUnusableItemEntriesAreSkippedAndTheRestStillMerges) {
  Apply(R"({"ITEM": {"101": null, "x1": {"ITEM_CODE": 7, "QTY": 7}, "501": 3,
                     "502": {"ITEM_CODE": 502, "QTY": 4}}})");
  ASSERT_EQ(user.ITEM.size(), 3u);
  EXPECT_EQ(user.ITEM[0].QTY, 10);
  EXPECT_EQ(user.ITEM[1].QTY, 2);
  EXPECT_EQ(user.ITEM[2].ITEM_CODE, 502);
}

TEST_F(SectionMergeTest, NullEntryRemovesEveryMatchingRecordWhereTheRuleSaysSo) {
  // Adds a second record with INDEX 1001, since a removal that stopped at the first match would
  // leave this one behind.
  user.SCHEDULE.push_back(Schedule{1001, 300, 9});
  // Null removes from SCHEDULE and STORY but not from STATE, where stat 200 keeps its 12. The
  // TUTORIAL null changes nothing either.
  Apply(R"({"SCHEDULE": {"1001": null}, "STORY": {"12": null}, "STATE": {"200": null},
            "TUTORIAL": {"5": null}})");
  EXPECT_EQ(Indices(user.SCHEDULE), (std::vector<int64_t>{1004}));
  EXPECT_EQ(Indices(user.STORY), (std::vector<int64_t>{1, 14}));  // the gap closes
  ASSERT_EQ(user.STATE.size(), 2u);
  EXPECT_EQ(user.STATE[0].QTY, 12);
  EXPECT_EQ(user.TUTORIAL.size(), 1u);
}

// Stat 210 arrives without TYPE and must keep 2; losing it would change which kind of stat it
// counts as.
TEST_F(SectionMergeTest, PartialStatEntryKeepsItsType) {
  Apply(
      R"({"STATE": {"210": {"INDEX": 210, "QTY": 35, "DT": 77}, "211": {"INDEX": 211, "QTY": 50, "TYPE": 2}}})");
  ASSERT_EQ(user.STATE.size(), 3u);
  EXPECT_EQ(user.STATE[1].QTY, 35);
  EXPECT_EQ(user.STATE[1].TYPE, 2);
  EXPECT_EQ(user.STATE[2].INDEX, 211);
}

// SCHEDULE_LIST matches by ORDER: the key "anything" with ORDER 1 overlays the second slot,
// turning 1004 into 1012, and ORDER 2 is new. TUTORIAL matches by TYPE, so TYPE 1 under a new key
// adds no second record while TYPE 3 does.
TEST_F(SectionMergeTest, ScheduleListAndTutorialMatchByTheirOwnMemberNotTheKey) {
  Apply(
      R"({"SCHEDULE_LIST": {"anything": {"INDEX": 1012, "ORDER": 1}, "2": {"INDEX": 1015, "ORDER": 2}},
            "TUTORIAL": {"1700000000000": {"TYPE": 1}, "1700000000001": {"TYPE": 3}}})");
  ASSERT_EQ(user.SCHEDULE_LIST.size(), 3u);
  EXPECT_EQ(user.SCHEDULE_LIST[1].INDEX, 1012);
  EXPECT_EQ(user.SCHEDULE_LIST[2].ORDER, 2);
  ASSERT_EQ(user.TUTORIAL.size(), 2u);
  EXPECT_EQ(user.TUTORIAL[1].TYPE, 3);
}

TEST_F(SectionMergeTest, SelectOverlaysOrAppends) {
  Apply(R"({"SELECT": {"6001": {"INDEX": 6001}, "6003": {"INDEX": 6003}}})");
  EXPECT_EQ(Indices(user.SELECT), (std::vector<int64_t>{6001, 6003}));
}

// The first entry has no MAIL_ID, so the key alone leads to the mail. The null entry removes the
// mail whose id came as text at sign-in.
TEST_F(SectionMergeTest, MailMatchesByIdTextAndNullRemovesIt) {
  Apply(R"({"MAIL": {"1700000000001": {"OPEN_DT": 5}, "1700000000002": null,
                     "1700000000003": {"MAIL_ID": "1700000000003", "TYPE": 2}}})");
  ASSERT_EQ(user.MAIL.size(), 2u);
  EXPECT_EQ(user.MAIL[0].OPEN_DT, 5);
  ASSERT_EQ(user.MAIL[0].REWARD.size(), 1u);  // fields the entry leaves out are kept
  EXPECT_EQ(user.MAIL[1].MAIL_ID, 1700000000003);
  EXPECT_EQ(notices, (MergeNotices{kMERGE_NOTICE::BagUpdateUI, kMERGE_NOTICE::TopBarUpdateMail}));
}

TEST_F(SectionMergeTest, EntriesOfOneSectionSeeTheRecordsEarlierEntriesAddedRemovedOrRenamed) {
  // Mail keys are compared as text, so the leading zero makes the last key a stranger and its
  // entry is appended. Handling the keys in sorted order would place mail 7 before mail 9.
  Apply(R"({"MAIL": {"1700000000002": null, "1700000000009": {"MAIL_ID": 1700000000009},
                     "01700000000001": {"MAIL_ID": 7, "TYPE": 1}}})");
  ASSERT_EQ(user.MAIL.size(), 3u) << "a key that is not the id's own text adds a mail";
  EXPECT_EQ(user.MAIL[0].MAIL_ID, 1700000000001);
  EXPECT_EQ(user.MAIL[1].MAIL_ID, 1700000000009);
  EXPECT_EQ(user.MAIL[2].MAIL_ID, 7);
  // A record whose id an overlay changed is found by its new id, also within one section.
  Apply(R"({"SCHEDULE_LIST": {"a": {"ORDER": 1, "INDEX": 2000}, "b": {"ORDER": 1, "INDEX": 2001}},
            "SCHEDULE": {"1001": null, "1004": {"INDEX": 1001}, "01001": {"COUNT": 8}}})");
  ASSERT_EQ(user.SCHEDULE_LIST.size(), 2u);
  EXPECT_EQ(user.SCHEDULE_LIST[1].INDEX, 2001);
  ASSERT_EQ(Indices(user.SCHEDULE), (std::vector<int64_t>{1001}));
  EXPECT_EQ(user.SCHEDULE[0].GROUP_CODE, 302);
  EXPECT_EQ(user.SCHEDULE[0].COUNT, 8);
}

// Log keys are not matched against existing records: entry "0" is added behind the signed-in one
// instead of overlaying it.
TEST_F(SectionMergeTest, LogAppendsEveryNonNullEntry) {
  Apply(
      R"({"LOG": {"0": {"ITEM_CODE": 501, "TYPE": "UseItem"}, "1": null, "2": {"ITEM_CODE": 502}}})");
  ASSERT_EQ(user.LOG.size(), 3u);
  EXPECT_EQ(user.LOG[1].TYPE, "UseItem");
  EXPECT_EQ(user.LOG[2].ITEM_CODE, 502);
}

// FINISH_COUNT changes while ORDER stays, and the nested items follow the same overlay-or-append
// rule as the ITEM section, including its notice.
TEST_F(SectionMergeTest, ScheduleActiveOverlaysTheRecordAndMergesItsItems) {
  Apply(R"({"SCHEDULE_ACTIVE": {"FINISH_COUNT": 3, "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 45},
                                                           "901": {"ITEM_CODE": 901, "QTY": 1}}}})");
  EXPECT_EQ(user.SCHEDULE_ACTIVE.FINISH_COUNT, 3);
  EXPECT_EQ(user.SCHEDULE_ACTIVE.ORDER, 1);
  ASSERT_EQ(user.SCHEDULE_ACTIVE.ITEM.size(), 2u);
  EXPECT_EQ(user.SCHEDULE_ACTIVE.ITEM[0].QTY, 45);
  EXPECT_EQ(notices, MergeNotices{kMERGE_NOTICE::TopBarUpdateUI});
}

// The reply touches the outer record and the daily one at once, and their lists must not mix. Item
// 502 lands in the daily USE_ITEM, which was empty, while the outer USE_ITEM keeps its single
// record.
TEST_F(SectionMergeTest, PerformMergesCountersNestedListsAndTheDailyRecord) {
  Apply(R"({"PERFORM": {"SCHEDULE_COUNT": 3,
                        "STORY": {"2": {"INDEX": 2}, "1": null},
                        "OBTAIN_ITEM": {"801": {"ITEM_CODE": 801, "QTY": 1}},
                        "FINISH_PERFORM": {"201": {"INDEX": 201}},
                        "DAILY_PERFORM": {"SCHEDULE_COUNT": 1, "PERFORM": {"x": 1},
                                          "USE_ITEM": {"502": {"ITEM_CODE": 502, "QTY": 2}},
                                          "FINISH_PERFORM": {"101": null}}}})");
  const Perform& perform = user.PERFORM;
  EXPECT_EQ(perform.SCHEDULE_COUNT, 3);
  EXPECT_EQ(perform.CONNECT_COUNT, 3);
  EXPECT_EQ(Indices(perform.STORY), (std::vector<int64_t>{2}));
  ASSERT_EQ(perform.USE_ITEM.size(), 1u);
  ASSERT_EQ(perform.OBTAIN_ITEM.size(), 1u);
  EXPECT_EQ(Indices(perform.FINISH_PERFORM), (std::vector<int64_t>{201}));
  EXPECT_EQ(perform.DAILY_PERFORM.SCHEDULE_COUNT, 1);
  EXPECT_EQ(perform.DAILY_PERFORM.CONNECT_COUNT, 1);
  ASSERT_EQ(perform.DAILY_PERFORM.USE_ITEM.size(), 1u);
  EXPECT_TRUE(perform.DAILY_PERFORM.FINISH_PERFORM.empty());
  // Nested item lists may raise notices of their own, so the lobby notice is checked to be single
  // and last, once the merge of PERFORM is complete.
  EXPECT_EQ(std::count(notices.begin(), notices.end(), kMERGE_NOTICE::LobbyUpdatePerform), 1);
  EXPECT_EQ(notices.back(), kMERGE_NOTICE::LobbyUpdatePerform);
}

// Leaving out DAILY_PERFORM keeps the daily counters; an outer change alone is enough for the
// lobby notice.
TEST_F(SectionMergeTest, PerformWithoutDailyRecordStillNotifiesTheLobbyOnce) {
  Apply(R"({"PERFORM": {"NECESSITY_COUNT": 4}})");
  EXPECT_EQ(user.PERFORM.NECESSITY_COUNT, 4);
  EXPECT_EQ(user.PERFORM.DAILY_PERFORM.CONNECT_COUNT, 1);
  EXPECT_EQ(notices, MergeNotices{kMERGE_NOTICE::LobbyUpdatePerform});
}

TEST_F(SectionMergeTest, NullOrMissingSectionChangesNothingAndNotifiesNothing) {
  // Dumping the whole document catches a change in any section it writes, not just in the one
  // named by the reply.
  const std::string before = engine::DumpJson(user.ToJson());
  for (std::string_view name : {"ITEM", "SCHEDULE", "SCHEDULE_LIST", "SCHEDULE_ACTIVE", "SELECT",
                                "STATE", "STORY", "MAIL", "TUTORIAL", "PERFORM", "LOG"}) {
    Apply("{\"" + std::string(name) + "\": null}");
    EXPECT_EQ(engine::DumpJson(user.ToJson()), before) << name;
    EXPECT_TRUE(notices.empty()) << name;
  }
  Apply("{}");
  EXPECT_EQ(engine::DumpJson(user.ToJson()), before);
}

// Members the reply lacks keep their signed-in values, so a small reply must not reset the name,
// costume or items to defaults.
TEST_F(SectionMergeTest, ChangeReplyOverlaysOnlyTheScalarMembersItCarries) {
  Apply(
      R"({"DATE": 9, "DT": 1700000900000, "AD": {"LOBBY_AD_ST": "1700000800000"}, "REVIEW": "1700000700000", "GMT": 9})");
  EXPECT_EQ(user.DATE, 9);
  EXPECT_EQ(user.DT, 1700000900000);
  EXPECT_EQ(user.AD.LOBBY_AD_ST, 1700000800000);  // advert times travel as decimal text
  EXPECT_EQ(user.REVIEW, 1700000700000);
  EXPECT_EQ(user.NAME, "Hana");
  EXPECT_EQ(user.COSTUME.ITEM_CODE, 700);
  EXPECT_EQ(user.ITEM.size(), 2u);
}

// The reply lists its sections in roughly the reverse order, yet the notices come as items,
// running schedule, mail, performance. Empty sections still notify, unlike null ones, and LOG
// raises nothing.
TEST_F(SectionMergeTest, NoticesFollowTheSectionOrder) {
  Apply(R"({"LOG": {}, "PERFORM": {}, "MAIL": {}, "SCHEDULE_ACTIVE": {"ITEM": {}}, "ITEM": {}})");
  EXPECT_EQ(notices, (MergeNotices{kMERGE_NOTICE::TopBarUpdateUI, kMERGE_NOTICE::TopBarUpdateUI,
                                   kMERGE_NOTICE::BagUpdateUI, kMERGE_NOTICE::TopBarUpdateMail,
                                   kMERGE_NOTICE::LobbyUpdatePerform}));
}

}  // namespace
