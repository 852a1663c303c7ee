/*
 * Checks that packets arriving late or twice cannot overwrite newer user data. Each change carries
 * the name of the run that wrote it and a sequence number, and fetching the document under a run's
 * name makes that run the current writer. A change applies only if it comes from the current
 * writer with a higher number than the last one. Tests send coin amounts and read them back to see
 * which change won.
 */
#include <thread>

#include "tests/server/BackendFixture.h"

namespace server {
namespace {

class ChangeOrderTest : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    ann = Guest();
    // Makes run-1 the current writer, which the numbered changes in the tests depend on.
    Fetch("run-1");
  }
  Json Fetch(const std::string& writer) {
    return CallOk(
        "get_user_data",
        {{"UUID", ann.userId}, {"LOCAL_DT", std::to_string(kLocalMidnight)}, {"WRITER", writer}},
        ann);
  }
  Json Change(const std::string& writer, int sequence, int coins) {
    // The amount is spliced in as text: 10 coins give {"ITEM":{"101":{"QTY":10}}}.
    const std::string packet = R"({"ITEM":{"101":{"QTY":)" + std::to_string(coins) + "}}}";
    return CallOk("set_user_data",
                  {{"UUID", ann.userId},
                   {"DT", "0"},
                   {"PACKET", packet},
                   {"WRITER", writer},
                   {"SEQ", std::to_string(sequence)}},
                  ann);
  }
  // Reads without a WRITER, so looking at the coins does not take the document over from the
  // current run.
  Json Coins() { return GetUserData(ann, kLocalMidnight)["ITEM"]["101"]["QTY"]; }

  Account ann;
};

// Each case sends change 1 (10 coins) and change 2 (20 coins) of run-1, then one more packet.
struct LateCase {
  // Becomes part of the GoogleTest test name, so it must be unique and free of spaces and
  // punctuation.
  const char* name;
  std::string writer;
  int sequence;
  int expectedCoins;
};

class LatePacketTest : public ChangeOrderTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LatePacketTest, OnlyANewerChangeOfTheSessionsWriterApplies) {
  Change("run-1", 1, 10);
  Change("run-1", 2, 20);
  // The third packet carries 30 coins, so 30 means it was applied and 20 means change 2 stood. The
  // packet of run-0 has number 5, above 2, and is still ignored because the writer differs.
  const Json reply = Change(GetParam().writer, GetParam().sequence, 30);
  EXPECT_EQ(reply.dump(), R"({"ERROR":0,"ITEM":{"101":{"QTY":30}}})")
      << "applied or not, the packet is acknowledged as the first time";
  EXPECT_EQ(Coins(), GetParam().expectedCoins);
}

INSTANTIATE_TEST_SUITE_P(Cases, LatePacketTest,
                         ::testing::Values(LateCase{"NewerChange", "run-1", 3, 30},
                                           LateCase{"RepeatOfTheLastChange", "run-1", 2, 20},
                                           LateCase{"LateFirstAttempt", "run-1", 1, 20},
                                           LateCase{"EarlierRunAfterATakeOver", "run-0", 5, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeOrderTest, ANewRunThatFetchesTheDocumentNumbersFromOneAgain) {
  Change("run-1", 7, 10);
  // The fetch by run-2 starts a new count, so its change 1 applies after run-1's 7. From then on
  // run-1's 8 is ignored, although it is higher than both.
  Fetch("run-2");
  Change("run-2", 1, 20);
  EXPECT_EQ(Coins(), 20);
  Change("run-1", 8, 30);
  EXPECT_EQ(Coins(), 20) << "the earlier run's late packet is stale";
}

TEST_F(ChangeOrderTest, FetchingAgainKeepsTheRunsCount) {
  Change("run-1", 3, 10);
  // The same run fetching again does not reset its count, so the second change numbered 3 is taken
  // as a repeat and the coins stay at 10.
  Fetch("run-1");
  Change("run-1", 3, 20);
  EXPECT_EQ(Coins(), 10);
}

TEST_F(ChangeOrderTest, UnnumberedChangesAndBadNumbers) {
  SetUserData(ann, R"({"ITEM":{"101":{"QTY":5}}})");
  EXPECT_EQ(Coins(), 5) << "callers that number nothing are not ordered";
  // Numbers start at 1; zero, negative, non-numeric and empty ones are answered with an error.
  for (const char* sequence : {"0", "-1", "x", ""}) {
    const Json reply = CallOk(
        "set_user_data",
        {{"UUID", ann.userId}, {"PACKET", "{}"}, {"WRITER", "run-1"}, {"SEQ", sequence}}, ann);
    EXPECT_NE(reply.value("ERROR", 0), 0) << sequence;
  }
}

// The queue gave up on the first attempt, which the backend holds; the retry and the next change
// land first. When the held attempt is let go it must not undo them.
TEST_F(ChangeOrderTest, AHeldAttemptThatLandsLateCannotUndoNewerChanges) {
  // The delay of a minute only has to outlast the two changes below; clearing the faults ends it
  // early.
  Post("/test/fault",
       {{"target", "call"}, {"mode", "delay"}, {"callable", "set_user_data"}, {"delay_ms", 60'000}},
       "", kAdminKey);
  // The held request blocks its client until it is answered, so it gets one of its own and
  // m_Client stays free for the other changes.
  httplib::Client late("127.0.0.1", m_Backend.Port());
  late.set_read_timeout(60, 0);
  const Json firstAttempt = {{"data",
                              {{"UUID", ann.userId},
                               {"PACKET", R"({"ITEM":{"101":{"QTY":10}}})"},
                               {"WRITER", "run-1"},
                               {"SEQ", "1"}}}};
  std::thread held([&] {
    late.Post("/call/set_user_data", {{"Authorization", "Bearer " + ann.token}},
              firstAttempt.dump(), "application/json");
  });
  // The fault is taken by the first call that reaches the backend.
  while (m_Backend.Service().Faults().HasCallFaults()) std::this_thread::yield();
  Change("run-1", 1, 10);
  Change("run-1", 2, 20);
  Post("/test/clear", Json::object(), "", kAdminKey);
  // Joining before the read makes sure the held attempt has been answered and had its chance to
  // overwrite the coins.
  held.join();
  EXPECT_EQ(Coins(), 20);
}

}  // namespace
}  // namespace server
