#include "platform/notifications/LocalNotificationService.h"

namespace platform {

LocalNotificationService& LocalNotificationService::Shared() {
  static LocalNotificationService service;
  return service;
}

void LocalNotificationService::Initialize(const NotificationChannel& channel) {
  m_Log.Record("Initialize " + channel.id);
  std::lock_guard lock(m_Mutex);
  m_Channel = channel;
}

std::optional<NotificationChannel> LocalNotificationService::Channel() const {
  std::lock_guard lock(m_Mutex);
  return m_Channel;
}

std::shared_ptr<NotificationPermissionRequest> LocalNotificationService::RequestPermission() {
  m_Log.Record("RequestPermission");
  auto request = std::make_shared<NotificationPermissionRequest>();
  NotificationPermission answer;
  {
    std::lock_guard lock(m_Mutex);
    answer = m_Answer;
  }
  m_Workers.Post([request, answer] { request->Answer(answer); });
  return request;
}

void LocalNotificationService::SetPermissionAnswer(NotificationPermission answer) {
  std::lock_guard lock(m_Mutex);
  m_Answer = answer;
}

void LocalNotificationService::ResetForTests() {
  m_Workers.WaitIdle();
  m_Log.Clear();
  std::lock_guard lock(m_Mutex);
  m_Channel.reset();
  m_Answer = NotificationPermission::Granted;
}

}  // namespace platform
