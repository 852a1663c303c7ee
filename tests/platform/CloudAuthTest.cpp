/*
 * Runs sign-in, linking, reload and session files of the cloud client against the backend that the
 * fixture starts. A provider object first hands out a credential, and the client then passes it on
 * to sign in or to link. The answers come through continuations, so the helpers block until the
 * result is there and the tests read as straight code.
 */
#include <filesystem>

#include "tests/platform/CloudFixture.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

class CloudAuthTest : public CloudFixture {
 protected:
  // Turns the callback into a return value. The callback writes to a promise on this stack, which
  // outlives it because get() blocks until the value is set; a provider that never answered would
  // hang the test.
  std::optional<Credential> RequestCredential(SignInProvider& provider) {
    std::promise<std::optional<Credential>> done;
    provider.RequestCredential(
        [&done](SignInProvider::Outcome, std::optional<Credential> credential) {
          done.set_value(std::move(credential));
        });
    return done.get_future().get();
  }
  TaskResult SignInWith(const Credential& credential) {
    return Await([&](TaskContinuation done) { m_Client->SignInWithCredential(credential, done); });
  }
  TaskResult LinkWith(const Credential& credential) {
    return Await([&](TaskContinuation done) { m_Client->LinkWithCredential(credential, done); });
  }
  TaskResult Reload() {
    return Await([&](TaskContinuation done) { m_Client->ReloadUser(done); });
  }
};

TEST_F(CloudAuthTest, DependencyCheckNeedsAReachableBackend) {
  std::promise<DependencyStatus> available;
  m_Client->CheckAndFixDependencies([&](DependencyStatus status) { available.set_value(status); });
  EXPECT_EQ(available.get_future().get(), DependencyStatus::Available);

  // With default settings the check must still answer, as Unavailable; get() would block if it did
  // not.
  CloudClient unconfigured{CloudSettings{}};
  std::promise<DependencyStatus> missing;
  unconfigured.CheckAndFixDependencies([&](DependencyStatus status) { missing.set_value(status); });
  EXPECT_EQ(missing.get_future().get(), DependencyStatus::Unavailable);
}

TEST_F(CloudAuthTest, GuestSignInGivesTheUserId) {
  EXPECT_TRUE(m_Client->CurrentUserId().empty());
  const TaskResult result = SignInGuest();
  ASSERT_EQ(result.status, TaskStatus::Completed) << result.error;
  EXPECT_EQ(result.data, m_Client->CurrentUserId());
  EXPECT_FALSE(result.data.empty());
  EXPECT_EQ(Reload().status, TaskStatus::Completed);
}

TEST_F(CloudAuthTest, ProviderSignInReturnsToTheSameAccount) {
  SignInProvider google = MakeProvider("Google", "ann");
  const auto credential = RequestCredential(google);
  ASSERT_TRUE(credential);
  const TaskResult first = SignInWith(*credential);
  ASSERT_EQ(first.status, TaskStatus::Completed) << first.error;
  m_Client->SignOut();
  EXPECT_TRUE(m_Client->CurrentUserId().empty());
  // The same provider account must lead to the same user id after a sign-out, not to a new user.
  EXPECT_EQ(SignInWith(*RequestCredential(google)).data, first.data);
}

TEST_F(CloudAuthTest, ACredentialWithTheWrongSecretIsRefused) {
  // The provider still hands out a credential with this secret; the refusal comes at sign-in,
  // since the backend was set up with another one for Google.
  SignInProvider impostor("Google", "guessed-secret", "ann");
  const TaskResult result = SignInWith(*RequestCredential(impostor));
  EXPECT_EQ(result.status, TaskStatus::Faulted);
  EXPECT_TRUE(m_Client->CurrentUserId().empty());
}

TEST_F(CloudAuthTest, ProviderOutcomesCanBeChosen) {
  SignInProvider facebook = MakeProvider("Facebook", "bob");
  // Both outcomes still call back, but without a credential, and each counts as a request.
  for (const auto outcome : {SignInProvider::Outcome::Cancel, SignInProvider::Outcome::Failure}) {
    facebook.SetOutcome(outcome);
    std::promise<SignInProvider::Outcome> done;
    facebook.RequestCredential(
        [&](SignInProvider::Outcome got, std::optional<Credential> credential) {
          EXPECT_FALSE(credential);
          done.set_value(got);
        });
    EXPECT_EQ(done.get_future().get(), outcome);
  }
  EXPECT_FALSE(facebook.IsSignedIn());
  EXPECT_EQ(facebook.RequestCount(), 2);
}

TEST_F(CloudAuthTest, LinkingNeedsAUserAndAFreeProviderAccount) {
  SignInProvider google = MakeProvider("Google", "ann");
  // No user is signed in yet, so there is nothing to link to.
  EXPECT_EQ(LinkWith(*RequestCredential(google)).status, TaskStatus::Faulted);

  const std::string guest = SignInGuest().data;
  const TaskResult linked = LinkWith(*RequestCredential(google));
  ASSERT_EQ(linked.status, TaskStatus::Completed) << linked.error;
  EXPECT_EQ(linked.data, guest);

  m_Client->SignOut();
  SignInGuest();
  // The second guest cannot take the provider account, as the first guest holds it; signing in
  // with it afterwards still gives the first guest's id.
  EXPECT_EQ(LinkWith(*RequestCredential(google)).status, TaskStatus::Faulted);
  m_Client->SignOut();
  EXPECT_EQ(SignInWith(*RequestCredential(google)).data, guest);
}

TEST_F(CloudAuthTest, ReloadFailsWithoutAUserAndSignsOutASessionTheBackendForgot) {
  EXPECT_EQ(Reload().status, TaskStatus::Faulted);
  SignInGuest();
  // A backend restarted on the same port with a fresh database knows no session.
  m_Settings.port = m_Backend.Port();
  // The port is read before the stop so that the address the client holds stays valid for the new
  // backend.
  m_Backend.Stop();
  std::string error;
  ASSERT_TRUE(m_Backend.Start(m_Settings, error)) << error;
  EXPECT_EQ(Reload().status, TaskStatus::Faulted);
  EXPECT_TRUE(m_Client->CurrentUserId().empty());
}

TEST_F(CloudAuthTest, ASessionFileKeepsTheAccountForTheNextRun) {
  const test::TempFolder folder;
  const auto path = folder.Path() / "session.json";
  CloudSettings settings = ClientSettings();
  settings.sessionFile = path.string();
  std::string userId;
  {
    // The inner block destroys the first client, so the next one can know the user only from the
    // file.
    CloudClient firstRun{settings};
    userId = Await([&](TaskContinuation done) { firstRun.SignInAnonymously(done); }).data;
  }
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  CloudClient nextRun{settings};
  EXPECT_EQ(nextRun.CurrentUserId(), userId);
  EXPECT_EQ(Await([&](TaskContinuation done) { nextRun.ReloadUser(done); }).status,
            TaskStatus::Completed);
  // Signing out removes the file, so a later run would start without this user.
  nextRun.SignOut();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(CloudAuthTest, RecordsHoldNoSecrets) {
  SignInProvider google = MakeProvider("Google", "ann");
  const auto credential = RequestCredential(google);
  SignInWith(*credential);
  // The token was used for the sign-in, yet no recorded payload value may contain it.
  for (const auto& record : m_Client->Records()) {
    for (const auto& [key, value] : record.payload) {
      EXPECT_EQ(value.find(credential->token), std::string::npos) << key;
    }
    EXPECT_EQ(record.reply.find('.'), std::string::npos);
  }
}

}  // namespace
}  // namespace platform
