/*
 * Starts the offerwall, attribution, social and push services through their managers and reads
 * back what reached the shared platform clients. Those clients live for the whole process, so the
 * fixture resets them around each test. Where a result arrives later, a test waits with
 * WaitForPending and, for the social and push clients, then steps the harness, because the outcome
 * is taken up on the main thread in a frame. Repeated starts are checked through the recorded call
 * lists, where order and count both matter.
 */
#include <gtest/gtest.h>

#include "platform/analytics/AttributionClient.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/offerwall/OfferwallClient.h"
#include "platform/social/SocialClient.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/AdjustSetting.h"
#include "services/analytics/FacebookManager.h"
#include "services/offerwall/TapjoyManager.h"
#include "services/offerwall/TapjoySetting.h"
#include "services/privacy/PrivacyManager.h"
#include "services/push/MobileNotificationManager.h"
#include "services/push/PushManager.h"
#include "tests/services/ServiceFixture.h"

namespace {

using namespace Quillmark;

class StartServicesTest : public test::ServiceTest {
 protected:
  // The reset runs on both sides of a test: before it, to drop calls left by whatever ran earlier
  // in the process, and after it, so that settings such as a failing start do not reach the next
  // user of the shared clients.
  StartServicesTest() { ResetClients(); }
  ~StartServicesTest() override { ResetClients(); }
  static void ResetClients() {
    platform::OfferwallClient::Shared().ResetForTests();
    platform::AttributionClient::Shared().ResetForTests();
    platform::SocialClient::Shared().ResetForTests();
    platform::LocalNotificationService::Shared().ResetForTests();
  }
};

TEST_F(StartServicesTest, TheOfferWallConnectsOnceAndMakesItsPlacement) {
  platform::OfferwallClient& client = platform::OfferwallClient::Shared();
  TapjoyManager::Instance()->initialization();
  client.WaitForPending();
  // The connection has to be finished here, because the placement is read through this result on
  // the next line. ASSERT stops the test before an empty one is dereferenced.
  ASSERT_TRUE(TapjoyManager::Instance()->Placement());
  EXPECT_EQ(TapjoyManager::Instance()->Placement()->name, TapjoySetting::PlacementName());
  TapjoyManager::Instance()->initialization();
  const std::string placement = "CreatePlacement " + TapjoySetting::PlacementName();
  // Each start applies the stored consent first.
  const Quillmark::PrivacyConsent consent = Quillmark::PrivacyManager::CurrentConsent();
  const std::string userConsent =
      std::string("SetUserConsent ") + (consent.offerwallUserConsent ? "true" : "false");
  const std::string belowAge =
      std::string("SetBelowConsentAge ") + (consent.belowConsentAge ? "true" : "false");
  // The first start gives four entries: both consent values, Connect, then the placement. The
  // second start repeats the consent values and the placement but not Connect, so seven entries in
  // all. An extra Connect or a consent value sent after it would break the match.
  EXPECT_EQ(client.Calls(), (std::vector<std::string>{userConsent, belowAge, "Connect", placement,
                                                      userConsent, belowAge, placement}));
}

TEST_F(StartServicesTest, TheAttributionClientStartsWithItsSettings) {
  AdjustManager::Instance()->Initialization();
  const auto config = platform::AttributionClient::Shared().StartedConfig();
  ASSERT_TRUE(config);
  const AdjustSetting& setting = AdjustSetting::Instance();
  EXPECT_EQ(config->appToken, setting.m_AppToken);
  EXPECT_EQ(config->environment, setting.m_IsSandboxMode
                                     ? platform::AttributionEnvironment::Sandbox
                                     : platform::AttributionEnvironment::Production);
  EXPECT_EQ(config->logLevel, setting.m_LogLevel);
}

TEST_F(StartServicesTest, TheSocialClientIsActivatedOnTheMainThreadOnceStarted) {
  // The start completes on the main thread in WaitForPending, never before the task's first
  // check; with a real thread a quick start would activate inside Initialization.
  test::Harness stepped{test::Workers::Stepped};
  platform::SocialClient& client = platform::SocialClient::Shared();
  FacebookManager::Instance()->Initialization("123456789012345");
  // The id can be read back at once, before the client has finished starting.
  EXPECT_EQ(FacebookManager::Instance()->AppID(), "123456789012345");
  client.WaitForPending();
  EXPECT_TRUE(client.IsInitialized());
  EXPECT_FALSE(client.IsActivated()) << "activation waits for a frame";
  stepped.Step();
  EXPECT_TRUE(client.IsActivated());
  // A second start with the same id must add neither an Init nor an ActivateApp, so the list still
  // holds one of each.
  FacebookManager::Instance()->Initialization("123456789012345");
  EXPECT_EQ(client.Calls(), (std::vector<std::string>{"Init", "ActivateApp"}));
}

TEST_F(StartServicesTest, ASocialClientThatFailsToStartIsNotActivated) {
  platform::SocialClient& client = platform::SocialClient::Shared();
  // Has to be set before Initialization, since it decides the outcome of the start made there.
  client.SetStartSucceeds(false);
  FacebookManager::Instance()->Initialization("123456789012345");
  client.WaitForPending();
  // A successful start is activated after one frame, as the test above shows. Two frames therefore
  // leave room for an activation that must not come.
  harness.Step(2);
  EXPECT_FALSE(client.IsActivated());
}

TEST_F(StartServicesTest, NotificationsSetUpTheChannelAndAskForThePermission) {
  struct Case {
    platform::NotificationPermission answer;
    bool enabled;
  };
  for (const Case& c : {Case{platform::NotificationPermission::Granted, true},
                        Case{platform::NotificationPermission::Denied, false}}) {
    test::Harness fresh;
    platform::LocalNotificationService& service = platform::LocalNotificationService::Shared();
    // Reset, answer, start: the service is shared by both passes, and the answer has to be in
    // place before Initialization asks for it.
    service.ResetForTests();
    service.SetPermissionAnswer(c.answer);
    PushManager::Instance()->Initialization();
    // Checked before the answer is waited for: the manager counts as initialized whatever the user
    // replies, and the channel below is expected for a denial too.
    EXPECT_TRUE(PushManager::Instance()->IsInitialized());
    const auto channel = service.Channel();
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->id, "default");
    EXPECT_EQ(channel->name, "Notifications");
    EXPECT_EQ(channel->description, "Main notifications");
    // The answer comes from a worker thread and is taken up on the main thread, at the
    // latest in the next frame (at once when the worker was quicker than the request).
    service.WaitForPending();
    fresh.Step();
    EXPECT_EQ(MobileNotificationManager::Instance()->IsEnabledNotification(), c.enabled);
  }
}

}  // namespace
