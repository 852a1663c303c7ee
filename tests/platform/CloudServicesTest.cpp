/*
 * Drives analytics and topic messaging through a real cloud client and checks both ends: what the
 * backend stored and what the client recorded about its own calls. The calls return before their
 * work is done, so a test calls WaitIdle before it reads either side.
 */
#include <algorithm>

#include "tests/platform/CloudFixture.h"

namespace platform {
namespace {

class CloudServicesTest : public CloudFixture {};

TEST_F(CloudServicesTest, EventsReachTheBackendsLogWithTypedParameters) {
  SignInGuest();
  // An integer, a double and a string go in together: the backend's JSON keeps 30 and 0.5 as
  // numbers, while the client's own record holds the first value as the text "30".
  m_Client->LogEvent("Lobby", {{"have_coin", std::int64_t{30}}, {"ratio", 0.5}, {"type", "dia"}});
  m_Client->WaitIdle();
  const auto events = Service().Events().Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Lobby");
  EXPECT_EQ(events[0].userId, m_Client->CurrentUserId());
  EXPECT_EQ(events[0].installation, m_Client->InstallationId());
  EXPECT_EQ(events[0].params.dump(), R"({"have_coin":30,"ratio":0.5,"type":"dia"})");
  const CallRecord record = m_Client->Records().back();
  EXPECT_EQ(record.kind, CallRecord::Kind::Analytics);
  EXPECT_EQ(record.payload.at("have_coin"), "30");
}

TEST_F(CloudServicesTest, DeniedAnalyticsConsentKeepsEventsHome) {
  SignInGuest();
  m_Client->SetAnalyticsConsent(false, false);
  m_Client->LogEvent("Lobby", {});
  m_Client->WaitIdle();
  const auto events = Service().Events().Events();
  // The one stored event is the consent change itself, which is reported even when both storages
  // are denied.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "consent");
  EXPECT_EQ(events[0].params.dump(), R"({"ad_storage":"denied","analytics_storage":"denied"})");
  EXPECT_FALSE(m_Client->IsAnalyticsStorageGranted());
  // Records follow the order in which operations ended; the kept event ended at once.
  const auto records = m_Client->Records();
  const auto kept = std::find_if(records.begin(), records.end(),
                                 [](const CallRecord& record) { return record.name == "Lobby"; });
  ASSERT_NE(kept, records.end());
  EXPECT_EQ(kept->status, TaskStatus::Cancelled);

  m_Client->SetAnalyticsConsent(true, true);
  m_Client->LogEvent("Lobby", {});
  m_Client->WaitIdle();
  EXPECT_EQ(Service().Events().Events().back().name, "Lobby");
}

TEST_F(CloudServicesTest, TopicSubscriptionsFollowTheRequests) {
  for (const char* language : {"Korean", "English"}) m_Client->UnsubscribeFromTopic(language);
  m_Client->SubscribeToTopic("Korean");
  m_Client->SubscribeToTopic("English");
  // This wait settles the English subscription before the call that takes it back.
  m_Client->WaitIdle();
  m_Client->UnsubscribeFromTopic("English");
  m_Client->WaitIdle();
  EXPECT_EQ(Service().Events().Topics(m_Client->InstallationId()),
            std::vector<std::string>{"Korean"});
  const auto records = m_Client->Records();
  // Two unsubscribes, two subscribes and one last unsubscribe make five; this test signs nobody
  // in, so index 2 is the subscription to Korean.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[2].kind, CallRecord::Kind::Messaging);
  EXPECT_EQ(records[2].name, "subscribe");
  EXPECT_EQ(records[2].payload.at("topic"), "Korean");
}

}  // namespace
}  // namespace platform
