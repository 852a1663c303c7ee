#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Task.h"
#include "framework/core/Singleton.h"
#include "platform/notifications/LocalNotificationService.h"

namespace Quillmark {

// The local notification service with its one channel.
class MobileNotificationManager : public SingletonGameObject<MobileNotificationManager> {
 public:
  static constexpr const char* kCHANNEL_ID = "default";
  static constexpr const char* kCHANNEL_NAME = "Notifications";
  static constexpr const char* kCHANNEL_DESCRIPTION = "Main notifications";

  // Sets up the channel and asks for the notification permission.
  void Initialization();
  bool IsEnabledNotification() const {
    return m_PermissionStatus == platform::NotificationPermission::Granted;
  }
  // A one-time notification shown the given seconds from now; the identifier names it.
  void ScheduleNotitication(const std::string& title, const std::string& text,
                            const std::string& identifier, int64_t seconds);
  // Cancels the scheduled and the delivered notification of the identifier.
  void CancelNotification(const std::string& identifier);
  void CancelAllNotifiaction();

 private:
  engine::Task RequestPermission();

  platform::NotificationPermission m_PermissionStatus =
      platform::NotificationPermission::NotRequested;
};

}  // namespace Quillmark
