#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/worker/CallLog.h"
#include "platform/worker/WorkerPool.h"

namespace platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

// A one-time notification: shown at its fire time (local time, seconds since the epoch).
struct LocalNotification {
  std::string identifier;
  std::string title;
  std::string text;
  int64_t fireTime = 0;
};

enum class NotificationPermission { NotRequested, Pending, Granted, Denied };

// A permission request the caller polls; answered on a worker thread.
class NotificationPermissionRequest {
 public:
  NotificationPermission Status() const { return m_Status.load(); }
  bool IsPending() const { return Status() == NotificationPermission::Pending; }
  void Answer(NotificationPermission status) { m_Status.store(status); }

 private:
  std::atomic<NotificationPermission> m_Status{NotificationPermission::Pending};
};

// Stand-in of the local notification service with its one channel.
class LocalNotificationService {
 public:
  static LocalNotificationService& Shared();

  void Initialize(const NotificationChannel& channel);
  std::optional<NotificationChannel> Channel() const;
  std::shared_ptr<NotificationPermissionRequest> RequestPermission();

  // A notification of an identifier already scheduled replaces it.
  void Schedule(const LocalNotification& notification);
  // Moves the notifications due at that time to the delivered list (the phone shows them).
  void DeliverDue(int64_t now);
  void CancelScheduled(const std::string& identifier);
  void CancelDelivered(const std::string& identifier);
  void CancelAllScheduled();
  void CancelAllDelivered();
  std::vector<LocalNotification> Scheduled() const;
  std::vector<LocalNotification> Delivered() const;

  // What the next permission request answers; tests set it.
  void SetPermissionAnswer(NotificationPermission answer);
  std::vector<std::string> Calls() const { return m_Log.Calls(); }
  void WaitForPending() { m_Workers.WaitIdle(); }
  void ResetForTests();

 private:
  mutable std::mutex m_Mutex;
  std::optional<NotificationChannel> m_Channel;
  NotificationPermission m_Answer = NotificationPermission::Granted;
  std::vector<LocalNotification> m_Scheduled;
  std::vector<LocalNotification> m_Delivered;
  CallLog<> m_Log;
  WorkerPool m_Workers{1};
};

}  // namespace platform
