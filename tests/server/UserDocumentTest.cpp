/*
 * Checks the functions that build and change a user's JSON document: creating it, rolling it over
 * to a new day, merging a client packet and clearing it when the account is dropped. The tests
 * need no fixture, since each passes a stamp or a parsed document in and inspects what comes back
 * or what was changed in place. Several expectations compare the whole dump() text, so member
 * order and number format count as well as the values.
 */
#include "server/UserDocument.h"

#include <gtest/gtest.h>

namespace server {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kSeoulOffsetMs = 9 * 3'600'000;

// The second member is local time, not an offset. The GMT of 9.0 expected in a new document
// follows from the difference: 32,400,000 ms / 3,600,000.
ConnectionStamp SeoulStamp(std::int64_t nowUtcMs) {
  return {nowUtcMs, nowUtcMs + kSeoulOffsetMs};
}

TEST(UserDocumentTest, NewDocumentHoldsOnlyTheServersMembersWithItsFirstDayAttended) {
  const Json document = NewUserDocument(SeoulStamp(1'000'000), Json::object());
  EXPECT_EQ(document.dump(),
            R"({"DT":1000000,"GENERATION_DT":1000000,"CONNECT_COUNT":1,"BANNED":false,"GMT":9.0,)"
            R"("PERFORM":{"CONNECT_COUNT":1,"DAILY_PERFORM":{"CONNECT_COUNT":1,"SCHEDULE_COUNT":0,)"
            R"("USE_ITEM":{},"FINISH_PERFORM":{}}}})");
  EXPECT_FALSE(NeedsSetUp(document));
}

TEST(UserDocumentTest, NewDocumentKeepsWhatADroppedAccountKept) {
  // The kept BANNED must win over the false that a fresh document starts with, or dropping the
  // account would lift a ban.
  const Json document = NewUserDocument(SeoulStamp(5), Json{{"BANNED", true}, {"MAIL", {}}});
  EXPECT_EQ(document["BANNED"], true);
  EXPECT_TRUE(document.contains("MAIL"));
}

TEST(UserDocumentTest, LocalDayFollowsTheDevicesCalendar) {
  // 14:59 UTC is 23:59 in Seoul; 15:00 UTC is already the next day there.
  const std::int64_t midnightUtc = 20'000 * kDayMs;
  EXPECT_EQ(LocalDay(SeoulStamp(midnightUtc + 15 * 3'600'000 - 60'000)), 20'000);
  EXPECT_EQ(LocalDay(SeoulStamp(midnightUtc + 15 * 3'600'000)), 20'001);
  // One millisecond before the epoch is day -1, so the division has to round down; truncating
  // toward zero would give 0.
  EXPECT_EQ(LocalDay({0, -1}), -1);
}

TEST(UserDocumentTest, RollOverCountsTheDayAndEmptiesTheDailyCounters) {
  Json document = Json::parse(R"({"CONNECT_COUNT":4,"PERFORM":{"SCHEDULE_COUNT":7,
      "DAILY_PERFORM":{"CONNECT_COUNT":1,"SCHEDULE_COUNT":3,"USE_ITEM":{"101":{"QTY":2}},
      "FINISH_PERFORM":{"1":{"INDEX":1}}}}})");
  RollDailyCounters(document);
  // The running count goes from 4 to 5 and is copied into PERFORM, which had none before. The
  // daily CONNECT_COUNT restarts at 1, not 0, because the day being opened already counts.
  EXPECT_EQ(document["CONNECT_COUNT"], 5);
  EXPECT_EQ(document["PERFORM"]["SCHEDULE_COUNT"], 7);
  EXPECT_EQ(document["PERFORM"]["CONNECT_COUNT"], 5);
  EXPECT_EQ(document["PERFORM"]["DAILY_PERFORM"].dump(),
            R"({"CONNECT_COUNT":1,"SCHEDULE_COUNT":0,"USE_ITEM":{},"FINISH_PERFORM":{}})");
}

TEST(UserDocumentTest, PacketEchoesItsSectionsAsSentAndSkipsServerMembers) {
  Json document = Json::parse(R"({"DT":10,"BANNED":false,"ITEM":{"101":{"QTY":1,"TYPE":1}}})");
  const Json packet = Json::parse(
      R"({"BANNED":true,"ITEM":{"101":{"QTY":50},"102":null},"GMT":3,"STORY":null,"ERROR":5})");
  const AppliedPacket applied = ApplyPacket(document, packet);
  // The echo carries its own ERROR of 0 instead of the packet's 5. A null is echoed even where the
  // document has nothing to remove, as with 102 and STORY.
  EXPECT_EQ(applied.echo.dump(),
            R"({"ERROR":0,"ITEM":{"101":{"QTY":50},"102":null},"STORY":null})");
  EXPECT_FALSE(applied.dropsAccount);
  // Objects merge member by member: QTY becomes 50 while the TYPE that the packet left out
  // survives.
  EXPECT_EQ(document.dump(), R"({"DT":10,"BANNED":false,"ITEM":{"101":{"QTY":50,"TYPE":1}}})");
}

TEST(UserDocumentTest, PacketThatNullsDtDropsTheAccount) {
  Json document = NewUserDocument(SeoulStamp(7), Json::object());
  document["ITEM"] = {{"101", {{"QTY", 1}}}};
  const AppliedPacket applied =
      ApplyPacket(document, Json::parse(R"({"DT":null,"ITEM":null,"CONNECT_COUNT":null,)"
                                        R"("PERFORM":null})"));
  EXPECT_TRUE(applied.dropsAccount);
  EXPECT_FALSE(applied.echo.contains("DT"));
  ForgetSetUp(document);
  EXPECT_TRUE(NeedsSetUp(document));
  // Only the ban outlives the drop, which is the kind of remainder NewUserDocument takes as its
  // second argument.
  EXPECT_EQ(document.dump(), R"({"BANNED":false})");
}

}  // namespace
}  // namespace server
