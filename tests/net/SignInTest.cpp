/*
 * Runs sign-ins of each login type against the embedded backend and checks what the title hears,
 * which calls go out and what the store keeps. A test picks a type, waits for the title's message,
 * then reads the call records and the data store. Provider outcomes, backend faults, a shifted
 * backend clock and an edited document bring about the less usual paths. Signing out between
 * attempts matters, because a session still held is reloaded instead of opened anew.
 */
#include <chrono>
#include <string>
#include <vector>

#include "data/store/DataManager.h"
#include "engine/store/KeyValueStore.h"
#include "framework/util/TimeExtension.h"
#include "platform/signin/LocalPlayer.h"
#include "platform/signin/SignInClients.h"
#include "server/Backend.h"
#include "tests/net/NetworkFixture.h"

namespace test {
namespace {

using Quillmark::FirebaseManager;
using kNOTIFY = RecordingTitle::kNOTIFY;

class SignInTest : public NetworkTest {
 protected:
  // Old messages are dropped first, and the queue is drained after the first new one so that a
  // second message would be counted. If none came, UpdateLogOut is returned, a value no test here
  // expects, instead of reading the front of an empty vector.
  kNOTIFY SignIn(kLOGIN_TYPE type) {
    title->received.clear();
    network->ReqLogin(type);
    StepUntil([this] { return !title->received.empty(); });
    StepUntilIdle();
    EXPECT_EQ(title->received.size(), 1u) << "the title hears once";
    return title->received.empty() ? kNOTIFY::UpdateLogOut : title->received.front();
  }
  // Calls() returns callables only; the steps of authentication are recorded under another kind
  // and are gathered here in order.
  std::vector<std::string> AuthSteps() const {
    std::vector<std::string> steps;
    for (const platform::CallRecord& record : platform::CloudClient::DefaultInstance().Records()) {
      if (record.kind == platform::CallRecord::Kind::Auth) steps.push_back(record.name);
    }
    return steps;
  }
  // The system clock may tick finer than a millisecond, so the cast to milliseconds has to be
  // explicit.
  static int64_t DeviceLocalNow() {
    using namespace std::chrono;
    return Quillmark::TimeExtension::ParseToLocalEpoch(
        time_point_cast<milliseconds>(system_clock::now()));
  }
};

TEST_F(SignInTest, AGuestSignInFetchesTheUserDocumentAndFillsTheStore) {
  const int64_t before = DeviceLocalNow();
  EXPECT_EQ(SignIn(kLOGIN_TYPE::Guest), kNOTIFY::SignInSuccess);
  const std::string uuid = FirebaseManager::Instance()->GetUUID();
  ASSERT_FALSE(uuid.empty());

  const std::vector<platform::CallRecord> fetched = Calls("get_user_data");
  ASSERT_EQ(fetched.size(), 1u);
  EXPECT_EQ(fetched[0].payload.at("UUID"), uuid);
  // The payload holds the time as text. It is bracketed by readings taken before and after the
  // sign-in, as the exact moment is not known.
  const int64_t localDt = std::stoll(fetched[0].payload.at("LOCAL_DT"));
  EXPECT_GE(localDt, before);
  EXPECT_LE(localDt, DeviceLocalNow());

  DataManager* store = DataManager::Instance();
  EXPECT_GT(store->UserData().DT, 0);
  EXPECT_FALSE(store->UserData().BANNED);
  EXPECT_EQ(store->ConfigData().LOGIN_TYPE, kLOGIN_TYPE::Guest);
  // Loading again replaces the value in memory, so the second check can pass only if sign-in wrote
  // it to storage.
  DataManager::Instance()->LoadConfigData();
  EXPECT_EQ(store->ConfigData().LOGIN_TYPE, kLOGIN_TYPE::Guest) << "the login type is saved";
}

TEST_F(SignInTest, TypesWithoutAPathOfTheirOwnSignInAsGuest) {
  for (const kLOGIN_TYPE type : {kLOGIN_TYPE::None, kLOGIN_TYPE::Twitter}) {
    // Without this the second type would find the first one's session, and the steps would not be
    // a lone "/auth/guest".
    FirebaseManager::Instance()->SignOut();
    platform::CloudClient::DefaultInstance().ClearRecords();
    EXPECT_EQ(SignIn(type), kNOTIFY::SignInSuccess) << engine::EnumName(type);
    EXPECT_EQ(AuthSteps(), std::vector<std::string>{"/auth/guest"}) << engine::EnumName(type);
    // The type asked for is stored, not Guest, although the guest path was taken.
    EXPECT_EQ(DataManager::Instance()->ConfigData().LOGIN_TYPE, type);
  }
}

TEST_F(SignInTest, GameCenterAndAppleFailWithoutARequest) {
  for (const kLOGIN_TYPE type : {kLOGIN_TYPE::GameCenter, kLOGIN_TYPE::Apple}) {
    EXPECT_EQ(SignIn(type), kNOTIFY::SignInFailure) << engine::EnumName(type);
  }
  // Only the document fetch is ruled out here; authentication steps are not looked at.
  EXPECT_TRUE(Calls("get_user_data").empty());
}

TEST_F(SignInTest, ProviderSignInsEndToEnd) {
  EXPECT_EQ(SignIn(kLOGIN_TYPE::Google), kNOTIFY::SignInSuccess);
  EXPECT_EQ(DataManager::Instance()->ConfigData().LOGIN_TYPE, kLOGIN_TYPE::Google);
  // Kept to compare twice: Facebook must give another user, and a later Google sign-in the same
  // one.
  const std::string googleUser = FirebaseManager::Instance()->GetUUID();
  FirebaseManager::Instance()->SignOut();

  EXPECT_EQ(SignIn(kLOGIN_TYPE::Facebook), kNOTIFY::SignInSuccess);
  EXPECT_EQ(DataManager::Instance()->ConfigData().LOGIN_TYPE, kLOGIN_TYPE::Facebook);
  EXPECT_NE(FirebaseManager::Instance()->GetUUID(), googleUser);
  FirebaseManager::Instance()->SignOut();

  EXPECT_EQ(SignIn(kLOGIN_TYPE::Google), kNOTIFY::SignInSuccess);
  EXPECT_EQ(FirebaseManager::Instance()->GetUUID(), googleUser) << "the same Google account";
}

// A session the backend let expire is found out by the reload step, and the game signs in
// afresh: a provider finds its account again, a guest gets a new one.
TEST_F(SignInTest, AnExpiredSessionSignsInAgain) {
  // The flag tells whether the same user ID is expected after signing in afresh.
  const std::pair<kLOGIN_TYPE, bool> cases[] = {{kLOGIN_TYPE::Google, true},
                                                {kLOGIN_TYPE::Guest, false}};
  for (const auto& [type, keepsAccount] : cases) {
    ASSERT_EQ(SignIn(type), kNOTIFY::SignInSuccess);
    const std::string before = FirebaseManager::Instance()->GetUUID();
    // Five minutes is 300,000 ms, past the fixture's idle limit of two minutes. The shift adds up,
    // so the guest case ends 600,000 ms ahead.
    backendClockShiftMs += 5 * 60'000;
    // Drops the first sign-in's records, so the steps and the single fetch below belong to the
    // second.
    platform::CloudClient::DefaultInstance().ClearRecords();
    EXPECT_EQ(SignIn(type), kNOTIFY::SignInSuccess) << engine::EnumName(type);
    const std::vector<std::string> steps = AuthSteps();
    // Has to be an ASSERT, as front() and back() need a non-empty list; two steps are the least
    // that a failed reload and a new sign-in can take.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps.front(), "/auth/reload");
    EXPECT_NE(steps.back(), "/auth/reload") << "signed in afresh";
    EXPECT_EQ(FirebaseManager::Instance()->GetUUID() == before, keepsAccount);
    EXPECT_EQ(Calls("get_user_data").size(), 1u);
    FirebaseManager::Instance()->SignOut();
  }
}

TEST_F(SignInTest, AnUnsuccessfulSignInFailsWithoutFetchingTheDocument) {
  platform::SignInClients::Facebook().SetOutcome(platform::SignInProvider::Outcome::Cancel);
  EXPECT_EQ(SignIn(kLOGIN_TYPE::Facebook), kNOTIFY::SignInFailure);
  platform::SignInClients::Google().SetOutcome(platform::SignInProvider::Outcome::Failure);
  EXPECT_EQ(SignIn(kLOGIN_TYPE::Google), kNOTIFY::SignInFailure);
  EXPECT_TRUE(Calls("get_user_data").empty());
  // The login type stays at None, so a failed attempt is not remembered as the player's choice.
  EXPECT_EQ(DataManager::Instance()->ConfigData().LOGIN_TYPE, kLOGIN_TYPE::None);
}

TEST_F(SignInTest, AFailedDocumentFetchIsASignInFailureAndChangesNothing) {
  // The fault is used up by the first fetch, which lets the sign-in at the end succeed without
  // clearing it.
  AddFault({server::CallFaultMode::Error, 1, "get_user_data", 5, {}});
  EXPECT_EQ(SignIn(kLOGIN_TYPE::Guest), kNOTIFY::SignInFailure);
  EXPECT_EQ(DataManager::Instance()->UserData().DT, 0);
  EXPECT_EQ(DataManager::Instance()->ConfigData().LOGIN_TYPE, kLOGIN_TYPE::None);
  EXPECT_EQ(ShownPopup(), nullptr) << "the title opens the login popup itself";
  EXPECT_EQ(SignIn(kLOGIN_TYPE::Guest), kNOTIFY::SignInSuccess) << "a new sign-in can follow";
}

TEST_F(SignInTest, ABannedAccountIsLoadedWithItsBarSoTheTitleStopsThere) {
  // The first sign-in creates the account whose document is then edited in the backend's store.
  // There is no sign-out in between, since a guest who signs out gets a new account and would not
  // meet the bar.
  ASSERT_EQ(SignIn(kLOGIN_TYPE::Guest), kNOTIFY::SignInSuccess);
  const std::string uuid = FirebaseManager::Instance()->GetUUID();
  backend.Service().Documents().Update(
      uuid, [](server::DocumentStore::Record& record) { record.body["BANNED"] = true; });

  // Being banned is no sign-in failure: the title is told of success and the flag arrives with the
  // user data.
  EXPECT_EQ(SignIn(kLOGIN_TYPE::Guest), kNOTIFY::SignInSuccess);
  EXPECT_EQ(FirebaseManager::Instance()->GetUUID(), uuid) << "the account reloads";
  EXPECT_TRUE(DataManager::Instance()->UserData().BANNED);
}

}  // namespace
}  // namespace test
