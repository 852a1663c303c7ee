/*
 * Schedules, replaces and cancels notifications through MobileNotificationManager and reads the
 * result back from the shared LocalNotificationService. The service's clock is moved by hand with
 * DeliverDue, which shifts due entries from the scheduled to the delivered list.
 */
#include "platform/notifications/LocalNotificationService.h"
#include "services/push/MobileNotificationManager.h"
#include "tests/services/ServiceFixture.h"

namespace {

using platform::LocalNotification;
using platform::LocalNotificationService;
using Quillmark::MobileNotificationManager;

std::vector<std::string> Identifiers(const std::vector<LocalNotification>& notifications) {
  std::vector<std::string> ids;
  for (const LocalNotification& n : notifications) ids.push_back(n.identifier);
  return ids;
}

class LocalNotificationTest : public test::ServiceTest {
 protected:
  // The service is shared by the whole process, so it is emptied before and after each test.
  LocalNotificationTest() { LocalNotificationService::Shared().ResetForTests(); }
  ~LocalNotificationTest() override { LocalNotificationService::Shared().ResetForTests(); }
};

TEST_F(LocalNotificationTest, ScheduledNotificationsAreListedAndCancelledByIdentifier) {
  MobileNotificationManager* notifications = MobileNotificationManager::Instance();
  LocalNotificationService& service = LocalNotificationService::Shared();
  notifications->ScheduleNotitication("Shelter", "Day 2 begins", "day", 60);
  notifications->ScheduleNotitication("Shelter", "The search is back", "search", 3600);
  const std::vector<LocalNotification> scheduled = service.Scheduled();
  ASSERT_EQ(Identifiers(scheduled), (std::vector<std::string>{"day", "search"}));
  // 3600 - 60 = 3540. The difference is compared because the absolute times depend on when the
  // test runs.
  EXPECT_EQ(scheduled[1].fireTime - scheduled[0].fireTime, 3540);
  EXPECT_EQ(scheduled[0].text, "Day 2 begins");

  // Rescheduling an identifier replaces it.
  notifications->ScheduleNotitication("Shelter", "Day 3 begins", "day", 120);
  // The replaced entry moves to the end although it fires first (120 against 3600): the list
  // follows the order of scheduling, not the fire time.
  EXPECT_EQ(Identifiers(service.Scheduled()), (std::vector<std::string>{"search", "day"}));

  // The day's notification was shown; cancelling it removes it from both lists.
  service.DeliverDue(service.Scheduled()[1].fireTime);
  // Time was moved to the fire time of "day", so "search" is not due yet and stays scheduled.
  EXPECT_EQ(Identifiers(service.Delivered()), std::vector<std::string>{"day"});
  notifications->CancelNotification("day");
  EXPECT_TRUE(service.Delivered().empty());
  EXPECT_EQ(Identifiers(service.Scheduled()), std::vector<std::string>{"search"});

  notifications->CancelAllNotifiaction();
  EXPECT_TRUE(service.Scheduled().empty());
}

}  // namespace
