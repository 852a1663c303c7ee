/*
 * Keeps notifications in two in-memory lists, scheduled and delivered, and has no timer of its
 * own: entries move from the first to the second only when DeliverDue is called with a time. The
 * mutex guards both lists, the channel and the preset permission answer, and the getters return
 * copies. Permission requests are the one asynchronous part, answered from a worker thread.
 */
#include "platform/notifications/LocalNotificationService.h"

#include <algorithm>

namespace platform {
namespace {

void RemoveIdentifier(std::vector<LocalNotification>& list, const std::string& identifier) {
  // Removes every match, which matters for the delivered list: it can hold several entries of one
  // identifier, since delivery appends without checking. No match changes nothing.
  std::erase_if(list, [&](const LocalNotification& n) { return n.identifier == identifier; });
}

}  // namespace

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
  // The job shares ownership of the request, so it can still store the answer after the caller has
  // dropped its pointer.
  m_Workers.Post([request, answer] { request->Answer(answer); });
  return request;
}

void LocalNotificationService::Schedule(const LocalNotification& notification) {
  m_Log.Record("Schedule " + notification.identifier);
  std::lock_guard lock(m_Mutex);
  // Removing first keeps one scheduled entry per identifier and puts the replacement at the end.
  // Delivered entries of that identifier stay.
  RemoveIdentifier(m_Scheduled, notification.identifier);
  m_Scheduled.push_back(notification);
}

void LocalNotificationService::DeliverDue(int64_t now) {
  std::lock_guard lock(m_Mutex);
  // Entries still waiting go to the front and due ones to the back, both in scheduling order. With
  // fire times 10, 20, 5 and now 10, 20 stays and 10, then 5, are delivered; a time equal to now
  // is due.
  auto due = std::stable_partition(m_Scheduled.begin(), m_Scheduled.end(),
                                   [now](const LocalNotification& n) { return n.fireTime > now; });
  std::move(due, m_Scheduled.end(), std::back_inserter(m_Delivered));
  // The moved-from entries still occupy the tail until they are erased here.
  m_Scheduled.erase(due, m_Scheduled.end());
}

void LocalNotificationService::CancelScheduled(const std::string& identifier) {
  m_Log.Record("CancelScheduled " + identifier);
  std::lock_guard lock(m_Mutex);
  RemoveIdentifier(m_Scheduled, identifier);
}

void LocalNotificationService::CancelDelivered(const std::string& identifier) {
  m_Log.Record("CancelDelivered " + identifier);
  std::lock_guard lock(m_Mutex);
  RemoveIdentifier(m_Delivered, identifier);
}

void LocalNotificationService::CancelAllScheduled() {
  m_Log.Record("CancelAllScheduled");
  std::lock_guard lock(m_Mutex);
  m_Scheduled.clear();
}

void LocalNotificationService::CancelAllDelivered() {
  m_Log.Record("CancelAllDelivered");
  std::lock_guard lock(m_Mutex);
  m_Delivered.clear();
}

std::vector<LocalNotification> LocalNotificationService::Scheduled() const {
  std::lock_guard lock(m_Mutex);
  return m_Scheduled;
}

std::vector<LocalNotification> LocalNotificationService::Delivered() const {
  std::lock_guard lock(m_Mutex);
  return m_Delivered;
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
  m_Scheduled.clear();
  m_Delivered.clear();
}

}  // namespace platform
