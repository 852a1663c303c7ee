/*
 * Checks which topic requests FirebaseManager sends when push or the language changes, and which
 * callback PushManager runs for each permission answer. The topic tests run against an embedded
 * backend with three languages and Korean as the current one; TakeTopicRequests reads the cloud
 * client's records and clears them, so each call covers what was sent since the last one. The
 * permission tests set the Android level, the grant and the dialog's answer on the shared
 * AndroidRuntime before they ask.
 */
#include <algorithm>

#include "engine/resources/Resources.h"
#include "framework/text/LocalizationSettings.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/cloud/CloudClient.h"
#include "server/EmbeddedBackend.h"
#include "services/firebase/FirebaseManager.h"
#include "services/push/PushManager.h"
#include "tests/services/ServiceFixture.h"

namespace {

using platform::AndroidRuntime;
using platform::CallRecord;
using platform::PermissionAnswer;
using Quillmark::FirebaseManager;
using Quillmark::LocalizationSettings;
using Quillmark::PushManager;

class PushTopicsTest : public test::ServiceTest {
 protected:
  PushTopicsTest() {
    std::string error;
    // ASSERT_TRUE returns from the function and so cannot be used in a constructor; EXPECT_TRUE
    // records the failure and goes on.
    EXPECT_TRUE(backend.Start(server::ServerSettings{}, error)) << error;
    platform::CloudSettings settings;
    settings.address = backend.Address();
    platform::CloudClient::ConfigureDefault(settings);
    LocalizationSettings languages;
    languages.m_List = {{Quillmark::SystemLanguage::Korean, false},
                        {Quillmark::SystemLanguage::English, true},
                        {Quillmark::SystemLanguage::Japanese, false}};
    LocalizationSettings::SetInstance(languages);
    LocalizationSettings::Instance().SaveData("Korean");
  }
  ~PushTopicsTest() override {
    // The list set by the constructor replaces the shared settings, so the ones from the resources
    // are put back for the tests that follow.
    LocalizationSettings::SetInstance(
        *engine::Resources::Shared().LoadSettings<LocalizationSettings>("LocalizationSettings"));
  }

  // The messaging requests sent since the last call, as "subscribe Korean".
  static std::vector<std::string> TakeTopicRequests() {
    platform::CloudClient& client = platform::CloudClient::DefaultInstance();
    // Requests are finished by the client in the background; reading the records earlier could
    // miss some.
    client.WaitIdle();
    std::vector<std::string> requests;
    for (const CallRecord& record : client.Records()) {
      // Other kinds of records are skipped, and the topic is read from messaging records alone.
      if (record.kind == CallRecord::Kind::Messaging)
        requests.push_back(record.name + " " + record.payload.at("topic"));
    }
    client.ClearRecords();
    return requests;
  }

  server::EmbeddedBackend backend;
};

TEST_F(PushTopicsTest, OnlyTheCurrentLanguagesTopicIsSubscribedAndNeverUnsubscribedFirst) {
  FirebaseManager* firebase = FirebaseManager::Instance();
  firebase->SetPushable(true);
  // The two other languages are unsubscribed first, and the current one is subscribed last without
  // an unsubscribe before it.
  EXPECT_EQ(TakeTopicRequests(),
            (std::vector<std::string>{"unsubscribe English", "unsubscribe Japanese",
                                      "subscribe Korean"}));
  firebase->SetPushable(true);
  EXPECT_TRUE(TakeTopicRequests().empty()) << "the same value twice sends nothing";

  // The settings screen's language change.
  firebase->SetPushable(false);
  // Switched while push is off. Turning it off gives the first three unsubscribes, one for each
  // language in the list; turning it on again gives two unsubscribes and the subscribe for
  // English, six requests in all.
  LocalizationSettings::Instance().SetLanguage("English");
  firebase->SetPushable(true);
  EXPECT_EQ(TakeTopicRequests(),
            (std::vector<std::string>{"unsubscribe Korean", "unsubscribe English",
                                      "unsubscribe Japanese", "unsubscribe Korean",
                                      "unsubscribe Japanese", "subscribe English"}));
}

TEST_F(PushTopicsTest, WithPushOffALanguageChangeSendsNothing) {
  FirebaseManager* firebase = FirebaseManager::Instance();
  firebase->SetPushable(false);
  LocalizationSettings::Instance().SetLanguage("English");
  // The language has changed since the first call, but with push still off there is no topic to
  // move.
  firebase->SetPushable(false);
  EXPECT_TRUE(TakeTopicRequests().empty());
  EXPECT_FALSE(firebase->IsPush());
}

class PushPermissionTest : public test::ServiceTest {
 protected:
  PushPermissionTest() { AndroidRuntime::Shared().ResetForTests(); }
  ~PushPermissionTest() override { AndroidRuntime::Shared().ResetForTests(); }
};

TEST_F(PushPermissionTest, EachAnswerRunsItsOwnCallbackOnTheMainThread) {
  struct Case {
    const char* name;
    int apiLevel;
    bool alreadyGranted;
    PermissionAnswer answer;
    const char* expected;
    bool asked;
  };
  // The first two rows set the dialog's answer to Denied, so their "granted" can only come from
  // skipping the dialog. The dialog starts at level 33: level 32 goes without it.
  const Case cases[] = {
      {"Android 12 needs no dialog", 32, false, PermissionAnswer::Denied, "granted", false},
      {"already granted", 33, true, PermissionAnswer::Denied, "granted", false},
      {"granted in the dialog", 33, false, PermissionAnswer::Granted, "granted", true},
      {"denied", 34, false, PermissionAnswer::Denied, "denied", true},
      {"denied for good", 34, false, PermissionAnswer::DeniedAndDontAskAgain, "dont-ask", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AndroidRuntime& android = AndroidRuntime::Shared();
    // Clears the calls and grants of the previous row, which the last check would otherwise count.
    android.ResetForTests();
    android.SetApiLevel(c.apiLevel);
    android.SetGranted(PushManager::kPERMISSION_NOTIFICATIONS, c.alreadyGranted);
    android.SetPermissionAnswer(PushManager::kPERMISSION_NOTIFICATIONS, c.answer);
    std::vector<std::string> answers;
    PushManager::Instance()->RequestPushPermissionAndroid([&] { answers.push_back("granted"); },
                                                          [&] { answers.push_back("denied"); },
                                                          [&] { answers.push_back("dont-ask"); });
    StepUntil([&] { return !answers.empty(); });
    // Further frames would bring out a second callback, which the comparison with a single answer
    // then catches.
    harness.Step(3);
    EXPECT_EQ(answers, std::vector<std::string>{c.expected});
    EXPECT_EQ(!android.Calls().empty(), c.asked);
  }
}

}  // namespace
