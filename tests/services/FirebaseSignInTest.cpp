/*
 * Drives the sign-in, link and sign-out calls of FirebaseManager against an embedded backend, with
 * the provider clients answering as each test arranges. SetUp starts the backend first, since the
 * cloud client needs its address, then runs the manager's dependency check, and last subscribes to
 * the busy signal. SignIn and Link take a member pointer, start the request, step frames until the
 * callback has run, and keep what the busy signal last said at that moment. The provider clients
 * are shared singletons, so their state would otherwise carry over from one test or table row to
 * the next.
 */
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/CloudClient.h"
#include "platform/signin/LocalPlayer.h"
#include "platform/signin/SignInClients.h"
#include "platform/signin/SocialLogin.h"
#include "platform/social/SocialClient.h"
#include "server/EmbeddedBackend.h"
#include "services/firebase/FirebaseManager.h"
#include "tests/services/ServiceFixture.h"

namespace {

using Quillmark::FirebaseManager;
using kAUTH_STATE = FirebaseManager::kAUTH_STATE;
using Outcome = platform::SignInProvider::Outcome;

// The backend and the sign-in clients are given this same map, which is what makes a client's
// credential acceptable to the backend.
std::map<std::string, std::string> Secrets() {
  return {{"Google", "google-sign-in-test"},
          {"Facebook", "facebook-sign-in-test"},
          {"Apple", "apple-sign-in-test"}};
}

// The real backend, the provider stand-ins sharing its secrets, and the dependency check
// passed, so the manager holds the backend client.
class FirebaseSignInTest : public test::ServiceTest {
 protected:
  void SetUp() override {
    server::ServerSettings settings;
    settings.providerSecrets = Secrets();
    std::string error;
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // backend.
    ASSERT_TRUE(backend.Start(settings, error)) << error;
    platform::CloudSettings client;
    client.address = backend.Address();
    platform::CloudClient::ConfigureDefault(client);
    platform::SignInClients::Configure({Secrets(), "player"});
    platform::LocalPlayer::Shared().ResetForTests();
    platform::SocialLogin::Shared().ResetForTests();
    platform::SocialClient::Shared().ResetForTests();
    firebase = FirebaseManager::Instance();
    bool checked = false;
    firebase->CheckAndFixDependenciesAsync([&checked](bool) { checked = true; });
    StepUntil([&checked] { return checked; });
    // Subscribed after the dependency check, so busyEvents holds nothing that SetUp itself may
    // have signalled.
    busy = FirebaseManager::OnConnect.Subscribe([this](bool on) { busyEvents.push_back(on); });
  }

  // Runs a sign-in and answers its one state; records the busy signal at the callback.
  template <typename Start>
  kAUTH_STATE SignIn(Start start) {
    // A vector instead of a single value, so that a callback which runs twice shows up in the
    // count below.
    std::vector<kAUTH_STATE> states;
    (firebase->*start)([this, &states](kAUTH_STATE state) {
      states.push_back(state);
      // back() on an empty vector is undefined, so the emptiness is tested first; no signal at all
      // counts as not busy.
      busyAtCallback = !busyEvents.empty() && busyEvents.back();
    });
    StepUntil([&states] { return !states.empty(); });
    // Three more frames give a second callback the chance to arrive before the states are counted.
    harness.Step(3);
    EXPECT_EQ(states.size(), 1u) << "exactly one state";
    // Without any state StepUntil has already failed the test; CallGameCenter is a value that no
    // test here expects.
    return states.empty() ? kAUTH_STATE::CallGameCenter : states.front();
  }
  template <typename Start>
  bool Link(Start start) {
    // The optional keeps "no answer yet" apart from an answer of false, which several tests
    // expect.
    std::optional<bool> linked;
    (firebase->*start)([this, &linked](bool done) {
      linked = done;
      busyAtCallback = !busyEvents.empty() && busyEvents.back();
    });
    StepUntil([&linked] { return linked.has_value(); });
    // A request that is not answered in time also gives false here, but StepUntil has failed the
    // test by then.
    return linked.value_or(false);
  }

  server::EmbeddedBackend backend;
  FirebaseManager* firebase = nullptr;
  std::vector<bool> busyEvents;
  bool busyAtCallback = false;
  // Members are destroyed in reverse order, so the connection goes before the busyEvents its
  // handler writes to.
  engine::Connection busy;
};

TEST_F(FirebaseSignInTest, NobodySignedInHasAnEmptyUserId) {
  EXPECT_EQ(firebase->GetUUID(), "");
}

TEST_F(FirebaseSignInTest, AGuestSignInRaisesTheBusySignalAndEndsItBeforeTheCallback) {
  EXPECT_EQ(SignIn(&FirebaseManager::SignInGuest), kAUTH_STATE::Success);
  EXPECT_FALSE(firebase->GetUUID().empty());
  // One true followed by one false: together with busyAtCallback being false, this shows that the
  // signal ended before the callback ran.
  EXPECT_EQ(busyEvents, (std::vector<bool>{true, false}));
  EXPECT_FALSE(busyAtCallback);
}

TEST_F(FirebaseSignInTest, AReturningPlayerIsSignedInWithoutBusySignalOrProvider) {
  ASSERT_EQ(SignIn(&FirebaseManager::SignInGuest), kAUTH_STATE::Success);
  const std::string user = firebase->GetUUID();
  // Drops the true and false of the guest sign-in, so that any later entry would come from the
  // Google sign-in.
  busyEvents.clear();
  // Google is asked for while the guest is still signed in. The answer is Success with the guest's
  // own id, and the checks below show that neither Google nor the local player was consulted.
  EXPECT_EQ(SignIn(&FirebaseManager::SignInWithGoogle), kAUTH_STATE::Success);
  EXPECT_EQ(firebase->GetUUID(), user);
  EXPECT_TRUE(busyEvents.empty());
  EXPECT_EQ(platform::SignInClients::Google().RequestCount(), 0);
  EXPECT_TRUE(platform::LocalPlayer::Shared().Calls().empty());
}

TEST_F(FirebaseSignInTest, AReturningPlayerWhoseBackendIsUnreachableFailsAndKeepsTheAccount) {
  ASSERT_EQ(SignIn(&FirebaseManager::SignInGuest), kAUTH_STATE::Success);
  const std::string user = firebase->GetUUID();
  // Stopped after the sign-in, so there is an account to keep when the next requests find no
  // backend.
  backend.Stop();
  // The guest entry is in the list because it could otherwise answer an unreachable backend with a
  // new account.
  for (auto start : {&FirebaseManager::SignInGuest, &FirebaseManager::SignInWithGoogle}) {
    EXPECT_EQ(SignIn(start), kAUTH_STATE::Failure);
    EXPECT_EQ(firebase->GetUUID(), user) << "the saved session is not replaced";
  }
  EXPECT_EQ(platform::SignInClients::Google().RequestCount(), 0);
}

TEST_F(FirebaseSignInTest, ProviderOutcomesBecomeSignInStates) {
  struct Case {
    const char* name;
    void (FirebaseManager::*signIn)(FirebaseManager::AuthCallback);
    std::function<void()> arrange;
    kAUTH_STATE state;
  };
  // A refused local player and a social client that does not start both count as Cancel, not as
  // Failure; Failure is left for a provider that fails and for a refusal by the backend.
  const Case cases[] = {
      {"google", &FirebaseManager::SignInWithGoogle, [] {}, kAUTH_STATE::Success},
      {"local player refused", &FirebaseManager::SignInWithGoogle,
       [] { platform::LocalPlayer::Shared().SetAuthenticateSucceeds(false); }, kAUTH_STATE::Cancel},
      {"google fails", &FirebaseManager::SignInWithGoogle,
       [] { platform::SignInClients::Google().SetOutcome(Outcome::Failure); },
       kAUTH_STATE::Failure},
      {"facebook", &FirebaseManager::SignInWithFacebook, [] {}, kAUTH_STATE::Success},
      {"facebook cancelled", &FirebaseManager::SignInWithFacebook,
       [] { platform::SignInClients::Facebook().SetOutcome(Outcome::Cancel); },
       kAUTH_STATE::Cancel},
      {"social client does not start", &FirebaseManager::SignInWithFacebook,
       [] { platform::SocialClient::Shared().SetStartSucceeds(false); }, kAUTH_STATE::Cancel},
      {"refused by the backend", &FirebaseManager::SignInWithFacebook,
       [] {
         // The clients lose their secrets while the backend keeps those from SetUp, so the two no
         // longer agree.
         platform::SignInClients::Configure({{}, "player"});
       },
       kAUTH_STATE::Failure},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A user left over from the previous row would be answered as a returning player, without
    // asking the provider.
    firebase->SignOut();
    platform::SocialLogin::Shared().ResetForTests();
    platform::SocialClient::Shared().ResetForTests();
    platform::LocalPlayer::Shared().ResetForTests();
    // Brings back the secrets and outcomes a previous row may have changed. It has to come before
    // arrange, which would otherwise be undone.
    platform::SignInClients::Configure({Secrets(), "player"});
    each.arrange();
    // Cleared after the sign-out and the resets, so the comparison below covers the sign-in alone.
    busyEvents.clear();
    EXPECT_EQ(SignIn(each.signIn), each.state);
    // The id is empty exactly when the state is not Success, so a cancelled or failed sign-in
    // leaves no user behind.
    EXPECT_EQ(firebase->GetUUID().empty(), each.state != kAUTH_STATE::Success);
    EXPECT_EQ(busyEvents, (std::vector<bool>{true, false}));
    EXPECT_FALSE(busyAtCallback);
  }
}

TEST_F(FirebaseSignInTest, TheFacebookLoginAsksForTheReadPermissionsOnce) {
  ASSERT_EQ(SignIn(&FirebaseManager::SignInWithFacebook), kAUTH_STATE::Success);
  const std::vector<std::vector<std::string>> asked = {{"public_profile", "email"}};
  EXPECT_EQ(platform::SocialLogin::Shared().PermissionRequests(), asked);
  EXPECT_TRUE(platform::SocialClient::Shared().IsActivated());
  // SignOut ends the game's session but leaves the Facebook token in place, so the second sign-in
  // adds no entry to the permission requests.
  firebase->SignOut();
  ASSERT_EQ(SignIn(&FirebaseManager::SignInWithFacebook), kAUTH_STATE::Success);
  EXPECT_EQ(platform::SocialLogin::Shared().PermissionRequests(), asked)
      << "the token the client holds is used again";
}

TEST_F(FirebaseSignInTest, AGoogleRequestOverItsBudgetIsAFailureAndLinkingFalse) {
  // Holds the Google client's only worker, so the game's request waits behind it.
  std::promise<void> release;
  // A shared_future can be copied into the callback's capture, which a plain future cannot.
  std::shared_future<void> released = release.get_future().share();
  platform::SignInClients::Google().RequestCredential(
      [released](Outcome, std::optional<platform::Credential>) { released.wait(); });

  std::optional<kAUTH_STATE> state;
  firebase->SignInWithGoogle([&state](kAUTH_STATE answered) { state = answered; });
  // The blocking request above counts as the first, so 2 means the game's request has been made.
  // Time is moved on after that, so that the budget is already running.
  StepUntil([] { return platform::SignInClients::Google().RequestCount() == 2; });
  // One long frame uses up the budget without the test really waiting that long.
  harness.Step(1, 10.5f);
  EXPECT_EQ(state, kAUTH_STATE::Failure);
  EXPECT_EQ(busyEvents, (std::vector<bool>{true, false}));
  EXPECT_TRUE(firebase->IsGoogleSignedIn()) << "Google may still sign in: sign-out covers it";

  // Linking needs a signed-in user. The guest sign-in works although the Google worker is still
  // held.
  ASSERT_EQ(SignIn(&FirebaseManager::SignInGuest), kAUTH_STATE::Success);
  std::optional<bool> linked;
  firebase->LinkWithGoogle([&linked](bool done) { linked = done; });
  StepUntil([] { return platform::SignInClients::Google().RequestCount() == 3; });
  harness.Step(1, 10.5f);
  EXPECT_EQ(linked, false);
  // Frees the worker and lets the requests queued behind it finish inside this test, so none of
  // them runs into the next one.
  release.set_value();
  platform::SignInClients::Google().WaitIdle();
}

TEST_F(FirebaseSignInTest, LinkedProvidersSignInToTheSameAccount) {
  ASSERT_EQ(SignIn(&FirebaseManager::SignInGuest), kAUTH_STATE::Success);
  const std::string guest = firebase->GetUUID();
  busyEvents.clear();
  EXPECT_TRUE(Link(&FirebaseManager::LinkWithGoogle));
  EXPECT_TRUE(Link(&FirebaseManager::LinkWithFacebook));
  EXPECT_TRUE(Link(&FirebaseManager::LinkWithApple));
  // Each of the three links raises and ends the signal once, which gives three pairs in a row.
  EXPECT_EQ(busyEvents, (std::vector<bool>{true, false, true, false, true, false}));
  EXPECT_FALSE(busyAtCallback);

  // Apple is linked above but missing here, since SignInWithApple answers Failure.
  for (const auto signIn :
       {&FirebaseManager::SignInWithGoogle, &FirebaseManager::SignInWithFacebook}) {
    firebase->SignOut();
    // The Facebook token outlives SignOut; logging out makes the Facebook sign-in start from a new
    // login.
    platform::SocialLogin::Shared().LogOut();
    ASSERT_EQ(SignIn(signIn), kAUTH_STATE::Success);
    EXPECT_EQ(firebase->GetUUID(), guest);
  }
}

TEST_F(FirebaseSignInTest, LinkingFailsWithoutAUserOrForAnAccountOfAnotherUser) {
  EXPECT_FALSE(Link(&FirebaseManager::LinkWithFacebook)) << "nobody is signed in";
  EXPECT_FALSE(busyAtCallback);

  // Creates an account that owns the Facebook login. The guest signed in afterwards is a different
  // user, so linking the same login must fail.
  ASSERT_EQ(SignIn(&FirebaseManager::SignInWithFacebook), kAUTH_STATE::Success);
  firebase->SignOut();
  ASSERT_EQ(SignIn(&FirebaseManager::SignInGuest), kAUTH_STATE::Success);
  EXPECT_FALSE(Link(&FirebaseManager::LinkWithFacebook)) << "the account belongs to another user";

  platform::SignInClients::Facebook().SetOutcome(Outcome::Cancel);
  // A token still held would be used again, and the cancelled outcome set above would not come
  // into play.
  platform::SocialLogin::Shared().LogOut();
  EXPECT_FALSE(Link(&FirebaseManager::LinkWithFacebook)) << "a cancelled login";
  EXPECT_FALSE(busyAtCallback);
}

TEST_F(FirebaseSignInTest, SignOutLeavesGoogleOnlyAfterAGoogleRequest) {
  ASSERT_EQ(SignIn(&FirebaseManager::SignInGuest), kAUTH_STATE::Success);
  EXPECT_FALSE(firebase->IsGoogleSignedIn());
  // The guest has made no Google request, so this sign-out has just the game's own session to end.
  firebase->SignOut();
  EXPECT_EQ(firebase->GetUUID(), "");

  ASSERT_EQ(SignIn(&FirebaseManager::SignInWithGoogle), kAUTH_STATE::Success);
  EXPECT_TRUE(firebase->IsGoogleSignedIn());
  EXPECT_TRUE(platform::SignInClients::Google().IsSignedIn());
  firebase->SignOut();
  EXPECT_FALSE(firebase->IsGoogleSignedIn());
  EXPECT_FALSE(platform::SignInClients::Google().IsSignedIn());
  EXPECT_EQ(firebase->GetUUID(), "");
}

TEST_F(FirebaseSignInTest, GameCenterAndAppleSignInAreNotOffered) {
  EXPECT_EQ(SignIn(&FirebaseManager::SignInWithGameCenter), kAUTH_STATE::Failure);
  EXPECT_EQ(SignIn(&FirebaseManager::SignInWithApple), kAUTH_STATE::Failure);
  // Both are turned down before any work starts, so the busy signal is not raised even once.
  EXPECT_TRUE(busyEvents.empty());
}

}  // namespace
