/*
 * Sets up the local notification channel, asks for permission and passes schedule and cancel
 * requests to the platform service. The permission answer arrives later through a polled task, and
 * scheduling does not wait for it or check it.
 */
#include "services/push/MobileNotificationManager.h"

#include <chrono>

namespace Quillmark {

void MobileNotificationManager::Initialization() {
  platform::LocalNotificationService::Shared().Initialize(
      {kCHANNEL_ID, kCHANNEL_NAME, kCHANNEL_DESCRIPTION});
  StartTask(RequestPermission());
}

void MobileNotificationManager::ScheduleNotitication(const std::string& title,
                                                     const std::string& text,
                                                     const std::string& identifier,
                                                     int64_t seconds) {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // The service is given a point in time, not a delay: at 1000 seconds since the epoch, a delay of
  // 60 is passed as 1060.
  platform::LocalNotificationService::Shared().Schedule(
      {identifier, title, text, now.count() + seconds});
}

// Both calls are needed, as the notification may still be pending or may already have been shown.
void MobileNotificationManager::CancelNotification(const std::string& identifier) {
  platform::LocalNotificationService& service = platform::LocalNotificationService::Shared();
  service.CancelScheduled(identifier);
  service.CancelDelivered(identifier);
}

void MobileNotificationManager::CancelAllNotifiaction() {
  platform::LocalNotificationService& service = platform::LocalNotificationService::Shared();
  service.CancelAllScheduled();
  service.CancelAllDelivered();
}

engine::Task MobileNotificationManager::RequestPermission() {
  auto request = platform::LocalNotificationService::Shared().RequestPermission();
  engine::WaitUntil answered([request] { return !request->IsPending(); });
  co_await answered;
  // Until this line runs the status stays NotRequested, so IsEnabledNotification answers false
  // while the player is deciding.
  m_PermissionStatus = request->Status();
}

}  // namespace Quillmark
