/*
 * Checks the server clock, which adds the game's tick count to the last stamp received from the
 * backend. Plain tests cover the arithmetic with fixed numbers; the fixture tests step frames and
 * check when sign-in and change replies restart the count.
 */
#include "net/ServerClock.h"

#include <gtest/gtest.h>

#include "data/store/DataManager.h"
#include "framework/screens/GameManager.h"
#include "tests/net/NetworkFixture.h"

namespace {

// Ticks are seconds and stamps milliseconds: 2.5 adds 2500, while 0.4 ms rounds to 0 and 0.6 ms to
// 1.
TEST(ServerClockTest, TheCurrentTimeIsTheStampPlusTheTickClock) {
  EXPECT_EQ(ServerClock::CurrentUTCTime(1'000'000, 2.5), 1'002'500);
  EXPECT_EQ(ServerClock::CurrentUTCTime(1'000'000, 0.0004), 1'000'000);
  EXPECT_EQ(ServerClock::CurrentUTCTime(1'000'000, 0.0006), 1'000'001);
}

// 12,250 ms is 122.5 tenths and goes to the even 122, giving 12.2; 12,350 ms is 123.5 tenths and
// goes to 124, giving 12.4. A stamp ahead of now gives a negative result.
TEST(ServerClockTest, PastSecondsRoundToOneDecimalWithHalvesToEven) {
  const int64_t now = 1'700'000'000'000;
  struct Case {
    int64_t agoMs;
    float seconds;
  };
  for (const Case& each : {Case{12'250, 12.2f}, Case{12'350, 12.4f}, Case{12'340, 12.3f},
                           Case{50, 0.0f}, Case{150, 0.2f}, Case{0, 0.0f}, Case{-1'250, -1.2f}}) {
    EXPECT_FLOAT_EQ(ServerClock::PastSec(now - each.agoMs, now), each.seconds) << each.agoMs;
  }
}

// Rounding is towards minus infinity, not zero: half a second overdue gives -1, so a deadline just
// missed does not read as 0.
TEST(ServerClockTest, RemainingSecondsRoundDown) {
  const int64_t now = 1'700'000'000'000;
  EXPECT_FLOAT_EQ(ServerClock::RemainSec(now + 1'999, now), 1.0f);
  EXPECT_FLOAT_EQ(ServerClock::RemainSec(now + 2'000, now), 2.0f);
  EXPECT_FLOAT_EQ(ServerClock::RemainSec(now - 500, now), -1.0f);
}

TEST(ServerClockTest, LocalTimeIsShiftedByTheLocalOffset) {
  // The tests run in Asia/Seoul, nine hours east of UTC, without daylight saving.
  const int64_t utc = 1'700'000'000'000;
  EXPECT_EQ(ServerClock::ToLocalTime(utc), utc + 9 * 3'600'000);
}

class NetworkClockTest : public test::NetworkTest {};

TEST_F(NetworkClockTest, SignInRestartsTheCountFromTheDocumentStamp) {
  harness.Step(40, 0.25f);  // ten seconds between start-up and sign-in
  SignInGuest();
  const int64_t dt = DataManager::Instance()->UserData().DT;
  ASSERT_GT(dt, 0);
  EXPECT_LT(NetworkManager::Instance()->GetCurrentUTCTime() - dt, 1'000)
      << "the clock does not run ahead by the time spent before sign-in";
  EXPECT_LT(Quillmark::GameManager::Instance()->GetPlayTime(), 1.0f);

  harness.Step(10, 0.25f);
  // No frame is stepped after this, so each clock read below sees the same tick.
  const float tick = Quillmark::GameManager::Instance()->GetTick();
  EXPECT_EQ(NetworkManager::Instance()->GetCurrentUTCTime(), ServerClock::CurrentUTCTime(dt, tick));
  EXPECT_FLOAT_EQ(NetworkManager::Instance()->GetPastSec(dt),
                  ServerClock::PastSec(dt, dt + llround(tick * 1000)));
  EXPECT_EQ(NetworkManager::Instance()->GetCurrentLocalTime(),
            NetworkManager::Instance()->GetCurrentUTCTime() + 9 * 3'600'000);
}

TEST_F(NetworkClockTest, AChangeReplyCarryingTheStampRestartsTheCount) {
  SignInGuest();
  // Five seconds of ticks build up first; the exact 5,000,000 below shows that the reply discarded
  // them.
  harness.Step(20, 0.25f);
  bool merged = false;
  // Called directly with a reply, without a request; the callback has run by the time it returns.
  NetworkManager::Instance()->UpdateUserData(R"({"ERROR":0,"DT":5000000})",
                                             [&merged] { merged = true; });
  EXPECT_TRUE(merged);
  EXPECT_EQ(NetworkManager::Instance()->GetCurrentUTCTime(), 5'000'000);
  // Four steps of 0.25 s add 1000 ms to the new stamp.
  harness.Step(4, 0.25f);
  EXPECT_EQ(NetworkManager::Instance()->GetCurrentUTCTime(), 5'001'000);

  NetworkManager::Instance()->UpdateUserData(R"({"ERROR":0,"NAME":"Ann"})", nullptr);
  EXPECT_EQ(NetworkManager::Instance()->GetCurrentUTCTime(), 5'001'000)
      << "a reply without DT keeps the count";
}

}  // namespace
