/*
 * Follows one user's document through the backend: get_user_data creates it, stamps it and rolls
 * its daily counters over, and set_user_data merges packets into it. The second argument of
 * GetUserData is the device's local time, which decides the day, while DT comes from the server's
 * clock. Tests usually read the document once before writing, so that it exists, and read it again
 * to see what was stored. Several compare dumped text, which checks the order of members as well
 * as their values.
 */
#include <thread>

#include "tests/server/BackendFixture.h"

namespace server {
namespace {

class UserDataTest : public BackendFixture {
 protected:
  static constexpr std::int64_t kDay = kLocalMidnight;
};

TEST_F(UserDataTest, AnUnknownUserGetsANewDocumentOfServerMembers) {
  const Account ann = Guest();
  // The server's time is read before and after the call, so the stamp can be checked against a
  // range without knowing its exact value.
  const std::int64_t before = m_Backend.Service().Now();
  const Json document = GetUserData(ann, kDay);
  EXPECT_GE(document["DT"].get<std::int64_t>(), before);
  EXPECT_LE(document["DT"].get<std::int64_t>(), m_Backend.Service().Now());
  EXPECT_EQ(document["GENERATION_DT"], document["DT"]);
  EXPECT_EQ(document["CONNECT_COUNT"], 1);
  EXPECT_EQ(document["PERFORM"]["DAILY_PERFORM"]["CONNECT_COUNT"], 1) << "today is attended";
  EXPECT_EQ(document["BANNED"], false);
  EXPECT_FALSE(document.contains("ITEM"));
  EXPECT_FALSE(document.contains("ERROR"));
}

TEST_F(UserDataTest, DtIsStampedOnEveryCall) {
  const Account ann = Guest();
  const auto first = GetUserData(ann, kDay)["DT"].get<std::int64_t>();
  // Stamps are in milliseconds, so without a pause both calls could get the same one and the
  // strict comparison would fail.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const Json second = GetUserData(ann, kDay);
  EXPECT_GT(second["DT"].get<std::int64_t>(), first);
  // Only the first call sets GENERATION_DT; later calls move DT alone.
  EXPECT_EQ(second["GENERATION_DT"], first);
}

TEST_F(UserDataTest, PacketsMergeWithNullsAndPartialEntries) {
  const Account ann = Guest();
  GetUserData(ann, kDay);
  SetUserData(ann, R"({"SCHEDULE":{"5":{"INDEX":5,"GROUP_CODE":2,"COUNT":3},"6":{"INDEX":6}},
                     "STORY":{"12":{"INDEX":12,"DT":1},"13":{"INDEX":13}},"NAME":"ann"})");
  // Entry 5 changes its COUNT from 3 to 6 and keeps the GROUP_CODE that this packet leaves out.
  // The nulls remove schedule 6 and story 12, and their neighbours stay.
  SetUserData(ann, R"({"SCHEDULE":{"5":{"INDEX":5,"COUNT":6},"6":null},"STORY":{"12":null}})");
  const Json document = GetUserData(ann, kDay);
  EXPECT_EQ(document["SCHEDULE"].dump(), R"({"5":{"INDEX":5,"GROUP_CODE":2,"COUNT":6}})");
  EXPECT_EQ(document["STORY"].dump(), R"({"13":{"INDEX":13}})");
  EXPECT_EQ(document["NAME"], "ann");
}

TEST_F(UserDataTest, TheReplyEchoesEverySectionAsSent) {
  const Account ann = Guest();
  GetUserData(ann, kDay);
  const std::string packet =
      R"({"ITEM":{"101":{"ITEM_CODE":101,"QTY":50}},"STORY":{"12":null},"TUTORIAL":null,)"
      R"("AD":{"LOBBY_AD_ST":"1700"}})";
  const Json reply = SetUserData(ann, packet);
  // The reply repeats what was sent, not what is stored: the nulls come back although they only
  // delete, and ERROR is put first.
  EXPECT_EQ(reply.dump(), R"({"ERROR":0,"ITEM":{"101":{"ITEM_CODE":101,"QTY":50}},)"
                          R"("STORY":{"12":null},"TUTORIAL":null,"AD":{"LOBBY_AD_ST":"1700"}})");
  EXPECT_EQ(SetUserData(ann, "{}").dump(), R"({"ERROR":0})");
}

TEST_F(UserDataTest, ResendingAPacketGivesTheSameDocument) {
  const Account ann = Guest();
  GetUserData(ann, kDay);
  // QTY -30 is a value to store, not an amount to add, which is why sending the packet again
  // changes nothing.
  const std::string packet =
      R"({"ITEM":{"101":{"QTY":70}},"LOG":{"0":{"QTY":-30},"1":null},"STATE":{"200":{"QTY":3}}})";
  EXPECT_EQ(SetUserData(ann, packet), SetUserData(ann, packet));
  const Json once = GetUserData(ann, kDay);
  SetUserData(ann, packet);
  Json twice = GetUserData(ann, kDay);
  // DT is stamped anew by each read, so it is made equal before the rest is compared.
  twice["DT"] = once["DT"];
  EXPECT_EQ(twice.dump(), once.dump());
}

TEST_F(UserDataTest, APacketThatIsNotAnObjectGetsAnError) {
  const Account ann = Guest();
  for (const char* packet : {"[1,2]", "7", "not json", ""}) {
    EXPECT_NE(SetUserData(ann, packet).value("ERROR", 0), 0) << packet;
  }
  // A call with no PACKET at all must report an error as well, like the malformed ones above.
  EXPECT_NE(CallOk("set_user_data", {{"UUID", ann.userId}}, ann).value("ERROR", 0), 0);
}

TEST_F(UserDataTest, ServerOwnedMembersAreNotWritable) {
  const Account ann = Guest();
  const Json before = GetUserData(ann, kDay);
  const Json reply = SetUserData(
      ann, R"({"BANNED":true,"IS_DO_NOT_SELL":true,"DT":5,"GENERATION_DT":5,"CONNECT_COUNT":99,)"
           R"("GMT":-3,"NAME":"ann"})");
  // Members the client may not write are dropped without an error, and the reply shows only what
  // was taken. NAME from the same packet is still stored.
  EXPECT_EQ(reply.dump(), R"({"ERROR":0,"NAME":"ann"})");
  const Json after = GetUserData(ann, kDay);
  EXPECT_EQ(after["BANNED"], false);
  EXPECT_FALSE(after.contains("IS_DO_NOT_SELL"));
  EXPECT_EQ(after["GENERATION_DT"], before["GENERATION_DT"]);
  EXPECT_EQ(after["CONNECT_COUNT"], 1);
}

TEST_F(UserDataTest, AccountDropLeavesADocumentTreatedAsNew) {
  const Account ann = Guest();
  GetUserData(ann, kDay);
  SetUserData(ann, R"({"ITEM":{"101":{"QTY":5}},"NAME":"ann","MAIL":{"7":{"MAIL_ID":7}}})");
  // This raises CONNECT_COUNT to 2, so the 1 expected after the drop proves a fresh start and not
  // a leftover value.
  GetUserData(ann, kDay + kDayMs);  // a second day
  // Here nulls for DT and CONNECT_COUNT, which a client cannot set to values, are part of dropping
  // the account. The next read then builds a new document, with GENERATION_DT equal to DT.
  const Json reply = SetUserData(
      ann, R"({"ACTIVE_DT":null,"AD":null,"CONNECT_COUNT":null,"COSTUME":null,"DATE":null,)"
           R"("DT":null,"GMT":null,"ITEM":null,"NAME":null,"PERFORM":null,"SCHEDULE":null,)"
           R"("SCHEDULE_LIST":null,"SCHEDULE_ACTIVE":null,"SELECT":null,"STATE":null,)"
           R"("STORY":null,"TOOL":null,"TUTORIAL":null})");
  EXPECT_EQ(reply["ERROR"], 0);
  EXPECT_FALSE(reply.contains("DT"));
  const Json fresh = GetUserData(ann, kDay + kDayMs);
  EXPECT_EQ(fresh["CONNECT_COUNT"], 1);
  EXPECT_EQ(fresh["GENERATION_DT"], fresh["DT"]);
  EXPECT_FALSE(fresh.contains("ITEM"));
  EXPECT_FALSE(fresh.contains("NAME"));
  EXPECT_EQ(fresh["PERFORM"].dump(),
            R"({"CONNECT_COUNT":1,"DAILY_PERFORM":{"CONNECT_COUNT":1,"SCHEDULE_COUNT":0,)"
            R"("USE_ITEM":{},"FINISH_PERFORM":{}}})")
      << "only the new account's first day attended";
}

TEST_F(UserDataTest, DailyCountersRollOverOnTheFirstCallOfANewLocalDay) {
  const Account ann = Guest();
  GetUserData(ann, kDay + 1000);
  // The packet leaves out the CONNECT_COUNT directly under PERFORM, so the merge keeps it at 1 and
  // the next day makes it 2.
  SetUserData(ann, R"({"PERFORM":{"SCHEDULE_COUNT":4,"DAILY_PERFORM":{"CONNECT_COUNT":1,)"
                   R"("SCHEDULE_COUNT":2,"USE_ITEM":{"101":{"QTY":1}}}}})");
  // The last millisecond of the first day; one millisecond later the new day begins.
  const Json sameDay = GetUserData(ann, kDay + kDayMs - 1);
  EXPECT_EQ(sameDay["PERFORM"]["DAILY_PERFORM"]["SCHEDULE_COUNT"], 2);
  EXPECT_EQ(sameDay["CONNECT_COUNT"], 1);

  const Json nextDay = GetUserData(ann, kDay + kDayMs);
  EXPECT_EQ(nextDay["CONNECT_COUNT"], 2);
  EXPECT_EQ(nextDay["PERFORM"]["CONNECT_COUNT"], 2);
  // The running total of 4 survives the new day, while the count of 2 inside DAILY_PERFORM goes
  // back to 0.
  EXPECT_EQ(nextDay["PERFORM"]["SCHEDULE_COUNT"], 4);
  EXPECT_EQ(nextDay["PERFORM"]["DAILY_PERFORM"].dump(),
            R"({"CONNECT_COUNT":1,"SCHEDULE_COUNT":0,"USE_ITEM":{},"FINISH_PERFORM":{}})");
  EXPECT_EQ(GetUserData(ann, kDay + kDayMs + 5)["CONNECT_COUNT"], 2);
}

// The first read counts 1 and the next day makes it 2. Going back a day and forward again stays at
// 2 in all three rounds, so returning to a day already counted must not count again.
TEST_F(UserDataTest, ADeviceClockSetBackAndForthRollsTheDayOverOnce) {
  const Account ann = Guest();
  GetUserData(ann, kDay + 1000);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(GetUserData(ann, kDay + kDayMs + 1000)["CONNECT_COUNT"], 2);
    EXPECT_EQ(GetUserData(ann, kDay + 1000)["CONNECT_COUNT"], 2);
  }
}

TEST_F(UserDataTest, OnlyLocalTimesOfRealTimeZonesAreAccepted) {
  const Account ann = Guest();
  const std::int64_t hour = kDayMs / 24;
  // Real offsets run from UTC-12 to UTC+14, and both ends must pass. The refused times lie two
  // hours or more outside, so the exact cut-off is not fixed here. The extreme values check that
  // measuring the distance from the server's time copes with the whole 64-bit range.
  const std::pair<std::int64_t, bool> cases[] = {
      {Now() - 12 * hour, true},  {Now() + 14 * hour, true},  {Now() + 9 * hour, true},
      {Now() - 14 * hour, false}, {Now() + 16 * hour, false}, {Now() + 3 * kDayMs, false},
      {INT64_MIN, false},         {INT64_MAX, false},
  };
  for (const auto& [localMs, accepted] : cases) {
    const Json reply = GetUserData(ann, localMs);
    EXPECT_EQ(reply.value("ERROR", 0) == 0, accepted) << localMs - Now();
  }
}

TEST_F(UserDataTest, LocalDtIsRequired) {
  const Account ann = Guest();
  EXPECT_NE(CallOk("get_user_data", {{"UUID", ann.userId}}, ann).value("ERROR", 0), 0);
  // Text that is not a number is refused just like a missing value; the server does not fall back
  // on its own time.
  EXPECT_NE(
      CallOk("get_user_data", {{"UUID", ann.userId}, {"LOCAL_DT", "soon"}}, ann).value("ERROR", 0),
      0);
}

TEST_F(UserDataTest, ActiveStampSetsActiveDt) {
  const Account ann = Guest();
  GetUserData(ann, kDay);
  // PACKET is a bare number as text here, not a JSON object, and it is read back from the document
  // as a number.
  const Json reply =
      CallOk("set_user_active_dt", {{"UUID", ann.userId}, {"PACKET", "1700000000123"}}, ann);
  EXPECT_EQ(reply["ERROR"], 0);
  EXPECT_EQ(GetUserData(ann, kDay)["ACTIVE_DT"], 1700000000123);
}

// Each packet adds one item under its own key, so an update lost between reading and writing the
// document would show as a missing entry. Eight writers with ten packets each must leave 80 items.
TEST_F(UserDataTest, ConcurrentWritersOfOneUserLoseNoUpdate) {
  const Account ann = Guest();
  GetUserData(ann, kDay);
  constexpr int kWriters = 8;
  constexpr int kPacketsEach = 10;
  std::vector<std::thread> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    writers.emplace_back([&, writer] {
      // A client for each thread lets the requests overlap; one shared client would send them one
      // after another.
      httplib::Client client("127.0.0.1", m_Backend.Port());
      for (int i = 0; i < kPacketsEach; ++i) {
        // Keys run from 0 to 9 for the first writer and from 700 to 709 for the last. They stay
        // distinct as long as a writer sends at most 100 packets.
        const std::string key = std::to_string(writer * 100 + i);
        const Json packet = {{"ITEM", {{key, {{"ITEM_CODE", writer * 100 + i}, {"QTY", 1}}}}}};
        const Json body = {
            {"data", {{"UUID", ann.userId}, {"DT", "0"}, {"PACKET", packet.dump()}}}};
        auto response = client.Post("/call/set_user_data",
                                    httplib::Headers{{"Authorization", "Bearer " + ann.token}},
                                    body.dump(), "application/json");
        EXPECT_TRUE(response && response->status == 200);
      }
    });
  }
  // All threads must finish before the items are counted, and before the variables they hold by
  // reference go out of scope.
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(GetUserData(ann, kDay)["ITEM"].size(),
            static_cast<std::size_t>(kWriters * kPacketsEach));
}

}  // namespace
}  // namespace server
