/*
 * Checks how the Firebase manager finds out whether its backend can be reached. The cloud client
 * is first pointed at an embedded server or at a dead port; the check then runs and answers
 * through a callback. The fixture keeps the answer and the thread it came on, and the tests step
 * frames until it is there.
 */
#include "services/firebase/FirebaseManager.h"

#include <optional>
#include <thread>

#include "platform/cloud/CloudClient.h"
#include "server/EmbeddedBackend.h"
#include "tests/services/ServiceFixture.h"

namespace {

using Quillmark::FirebaseManager;

class FirebaseManagerTest : public test::ServiceTest {
 protected:
  void StartBackend() {
    std::string error;
    // Inside a helper this assertion leaves only the helper, so the test body would go on after a
    // failed start.
    ASSERT_TRUE(backend.Start(server::ServerSettings{}, error)) << error;
    platform::CloudSettings settings;
    settings.address = backend.Address();
    platform::CloudClient::ConfigureDefault(settings);
  }
  // Points the default client at a port where nothing listens.
  static void ConfigureUnreachable() {
    platform::CloudSettings settings;
    settings.address = "http://127.0.0.1:1";
    platform::CloudClient::ConfigureDefault(settings);
  }
  void Check() {
    FirebaseManager::Instance()->CheckAndFixDependenciesAsync([this](bool available) {
      // Written by the callback, possibly frames later, so the thread id is kept for the test to
      // compare with its own.
      answer = available;
      answerThread = std::this_thread::get_id();
    });
  }

  server::EmbeddedBackend backend;
  // Empty until the callback has run, which keeps "no answer yet" apart from "not available".
  std::optional<bool> answer;
  std::thread::id answerThread;
};

TEST_F(FirebaseManagerTest, AnAvailableBackendIsReportedOnTheMainThread) {
  StartBackend();
  Check();
  EXPECT_FALSE(answer) << "the check answers from a later frame";
  StepUntil([this] { return answer.has_value(); });
  EXPECT_EQ(answer, true);
  EXPECT_EQ(answerThread, std::this_thread::get_id());
  EXPECT_EQ(FirebaseManager::Instance()->InitState(), FirebaseManager::kINIT_STATE::Complete);
  // Compares addresses: the manager must hand out the shared client itself, not a copy.
  EXPECT_EQ(FirebaseManager::Instance()->GetAuthInstance(),
            &platform::CloudClient::DefaultInstance());
}

TEST_F(FirebaseManagerTest, ASecondCheckAfterSuccessAnswersAtOnce) {
  StartBackend();
  Check();
  StepUntil([this] { return answer.has_value(); });
  answer.reset();
  // With the server gone and no frame stepped, a true can only come from the remembered success.
  backend.Stop();
  Check();
  EXPECT_EQ(answer, true);
}

TEST_F(FirebaseManagerTest, AnUnreachableBackendIsAFailureOnTheMainThread) {
  ConfigureUnreachable();
  Check();
  StepUntil([this] { return answer.has_value(); });
  EXPECT_EQ(answer, false);
  EXPECT_EQ(answerThread, std::this_thread::get_id());
  // A failure leaves the state at None and not at Complete, so it isn't remembered as a success.
  EXPECT_EQ(FirebaseManager::Instance()->InitState(), FirebaseManager::kINIT_STATE::None);
  // Emptied so that a second callback during the next frames would be noticed.
  answer.reset();
  harness.Step(5);
  EXPECT_FALSE(answer) << "the failure is answered once";
}

TEST_F(FirebaseManagerTest, InitializationBuildsTheGoogleConfiguration) {
  // Needs neither a backend nor a finished check, as the configuration is there as soon as the
  // call returns.
  FirebaseManager::Instance()->Initialization();
  const Quillmark::GoogleSignInConfiguration& google =
      FirebaseManager::Instance()->GoogleConfiguration();
  EXPECT_TRUE(google.RequestEmail);
  EXPECT_TRUE(google.RequestIdToken);
  EXPECT_FALSE(google.WebClientId.empty());
}

}  // namespace
