/*
 * Checks how PrivacyManager turns the consent client's answer into stored settings, and how those
 * settings become the consent given to analytics and announced to subscribers. RunCheck follows
 * the start-up order: Initialization, then CheckPrivacyConsent, then frames until the callback has
 * run. The outcome lands in DataManager's ConfigData, from where SetPrivacyConsent and
 * CurrentConsent work out the effective consent. The consent client is shared by the process, so
 * the fixture resets it on both sides of a test.
 */
#include "services/privacy/PrivacyManager.h"

#include <thread>

#include "data/store/DataManager.h"
#include "platform/cloud/CloudClient.h"
#include "platform/consent/ConsentClient.h"
#include "tests/services/ServiceFixture.h"

namespace {

using platform::ConsentClient;
using Quillmark::PrivacyManager;

class PrivacyManagerTest : public test::ServiceTest {
 protected:
  PrivacyManagerTest() { ConsentClient::Shared().ResetForTests(); }
  ~PrivacyManagerTest() override { ConsentClient::Shared().ResetForTests(); }

  // Runs the start-up's consent check; answers whether the callback ran, and on which thread.
  void RunCheck(test::Harness& frames) {
    PrivacyManager* privacy = PrivacyManager::Instance();
    // Has to come before the check: without it CheckPrivacyConsent does nothing and the callback
    // does not run.
    privacy->Initialization();
    privacy->CheckPrivacyConsent([this] {
      ++m_Calls;
      m_CallbackThread = std::this_thread::get_id();
    });
    StepUntil(frames, [this] { return m_Calls > 0; });
    // A few frames more, so that a callback which runs twice is seen in m_Calls.
    frames.Step(3);
  }

  int m_Calls = 0;
  std::thread::id m_CallbackThread;
};

TEST_F(PrivacyManagerTest, StoresTheOutcomeOfTheConsentClient) {
  struct Case {
    const char* name;
    ConsentClient::Behaviour behaviour;
    bool personalAd;
  };
  // In the offline row the last flag is set, as it is in the first row, and yet personal adverts
  // end up refused, because the update did not succeed.
  const Case cases[] = {
      {"outside any consent region", {false, false, false, true}, true},
      {"refused in the form", {false, true, false, false}, false},
      // Not yet asked is no consent, whatever the client would answer.
      {"offline: the update fails", {true, true, false, true}, false},
      {"the form fails", {false, true, true, true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::Harness fresh;
    ConsentClient::Shared().ResetForTests();
    ConsentClient::Shared().SetBehaviour(c.behaviour);
    // Starts from true, so the false expected below can only come from the check itself.
    DataManager::Instance()->ConfigData().IS_AGE_RESTRICTED_USER = true;
    // With the count of the previous row still in place, StepUntil would return at once, before
    // this row's callback.
    m_Calls = 0;
    RunCheck(fresh);
    const ConfigData& config = DataManager::Instance()->ConfigData();
    EXPECT_EQ(config.IS_PERSONAL_AD, c.personalAd);
    // The two settings are stored as opposites: without consent to personal adverts, do-not-sell
    // is on.
    EXPECT_EQ(config.IS_DO_NOT_SELL, !c.personalAd);
    EXPECT_FALSE(config.IS_AGE_RESTRICTED_USER);
    EXPECT_EQ(m_Calls, 1);
  }
}

TEST_F(PrivacyManagerTest, TheCallbackRunsOnTheMainThreadAfterTheOutcomeIsSaved) {
  RunCheck(harness);
  // The test steps the frames on its own thread, so that thread is the main thread here.
  EXPECT_EQ(m_CallbackThread, std::this_thread::get_id());
  // Reads the stored text instead of DataManager, so a value changed in memory but not written
  // would fail.
  const std::string stored = engine::KeyValueStore::Shared().GetString("ConfigData");
  EXPECT_NE(stored.find("\"IS_PERSONAL_AD\":true"), std::string::npos) << stored;
}

TEST_F(PrivacyManagerTest, TheFormIsAskedForOnlyAfterASuccessfulUpdate) {
  // The first flag makes the update fail. The form must then not be requested, which leaves a
  // single call in the record.
  ConsentClient::Shared().SetBehaviour({true, true, false, true});
  RunCheck(harness);
  EXPECT_EQ(ConsentClient::Shared().Calls(),
            (std::vector<std::string>{"RequestConsentInfoUpdate"}));
}

TEST_F(PrivacyManagerTest, TestModeResetsTheClientAndAsksWithDebugSettings) {
  PrivacyManager::Instance()->EnableTestModeOfGDPR({"device-hash"});
  const platform::ConsentRequestParameters request =
      PrivacyManager::Instance()->GetConsentRequest();
  EXPECT_TRUE(request.hasDebugSettings);
  EXPECT_TRUE(request.debugSettings.geographyEea);
  EXPECT_EQ(request.debugSettings.testDeviceHashedIds, std::vector<std::string>{"device-hash"});
  // Enabling the test mode resets the client; building the request adds no call of its own.
  EXPECT_EQ(ConsentClient::Shared().Calls(), std::vector<std::string>{"Reset"});
}

TEST_F(PrivacyManagerTest, TheConsentIsAppliedToAnalyticsAndAnnouncedToTheAdvertClients) {
  struct Case {
    const char* name;
    // The first three flags are the stored settings, the other four the consent expected from
    // them.
    bool personalAd, ageRestricted, userDoNotSell;
    bool adConsent, doNotSell, analytics, belowAge;
  };
  // Below the consent age, personal adverts and analytics stay allowed but do-not-sell is turned
  // on. The server's do-not-sell turns off adverts and analytics, and the below-age mark with
  // them, although the stored consent is a yes.
  const Case cases[] = {
      {"consented", true, false, false, true, false, true, false},
      {"refused", false, false, false, false, true, false, false},
      {"below the consent age", true, true, false, true, true, true, true},
      {"the server's do-not-sell overrules everything", true, true, true, false, true, false,
       false},
  };
  std::vector<Quillmark::PrivacyConsent> announced;
  engine::Connection following = PrivacyManager::OnConsentApplied.Subscribe(
      [&](const Quillmark::PrivacyConsent& consent) { announced.push_back(consent); });
  // This test needs no backend: the grants are read from the client itself, not from a server.
  platform::CloudSettings unreachable;
  unreachable.address = "http://127.0.0.1:1";
  platform::CloudClient::ConfigureDefault(unreachable);
  PrivacyManager* privacy = PrivacyManager::Instance();
  privacy->Initialization();
  platform::CloudClient& analytics = platform::CloudClient::DefaultInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataManager* data = DataManager::Instance();
    // The settings are written directly, without a consent check, so that each row can combine
    // them freely.
    data->ConfigData().IS_PERSONAL_AD = c.personalAd;
    data->ConfigData().IS_DO_NOT_SELL = !c.personalAd;
    data->ConfigData().IS_AGE_RESTRICTED_USER = c.ageRestricted;
    data->UserData().IS_DO_NOT_SELL = c.userDoNotSell;
    announced.clear();
    // Sets both grants to the opposite of what the row expects, so a value left from before cannot
    // pass.
    analytics.SetAnalyticsConsent(!c.analytics, !c.analytics);
    privacy->SetPrivacyConsent();
    EXPECT_EQ(analytics.IsAnalyticsStorageGranted(), c.analytics);
    EXPECT_EQ(analytics.IsAdStorageGranted(), c.analytics);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].personalAd, c.adConsent);
    EXPECT_EQ(announced[0].doNotSell, c.doNotSell);
    EXPECT_EQ(announced[0].offerwallUserConsent, c.adConsent);
    EXPECT_EQ(announced[0].belowConsentAge, c.belowAge);
    // The same consent can be asked for without an announcement, and must agree with the announced
    // one.
    const Quillmark::PrivacyConsent queried = PrivacyManager::CurrentConsent();
    EXPECT_EQ(queried.personalAd, c.adConsent);
    EXPECT_EQ(queried.analytics, c.analytics);
  }
  // Lets the client finish its work before the test ends.
  analytics.WaitIdle();
}

TEST_F(PrivacyManagerTest, AFailedCheckLeavesTheQuestionNotYetAsked) {
  ConsentClient::Shared().SetBehaviour({false, true, true, true});
  RunCheck(harness);
  EXPECT_FALSE(PrivacyManager::Instance()->IsConsentAsked());
  const Quillmark::PrivacyConsent consent = PrivacyManager::CurrentConsent();
  EXPECT_FALSE(consent.isAsked);
  EXPECT_FALSE(consent.personalAd);
  EXPECT_FALSE(consent.analytics);
  // An unanswered question counts as a refusal in every field: no adverts, no analytics, and
  // do-not-sell on.
  EXPECT_TRUE(consent.doNotSell);
}

TEST_F(PrivacyManagerTest, NoStrategyNoCheck) {
  bool called = false;
  // Initialization is left out on purpose, so the manager has no strategy to check with.
  PrivacyManager::Instance()->CheckPrivacyConsent([&] { called = true; });
  // There is no condition to wait for when nothing should happen, so a fixed number of frames is
  // stepped.
  harness.Step(5);
  EXPECT_FALSE(called);
  EXPECT_TRUE(ConsentClient::Shared().Calls().empty());
}

}  // namespace
