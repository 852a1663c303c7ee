#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/CallRecord.h"
#include "platform/cloud/CloudTypes.h"
#include "platform/cloud/HttpTransport.h"
#include "platform/cloud/SessionFile.h"
#include "platform/worker/CallLog.h"
#include "platform/worker/WorkerPool.h"

namespace platform {

// Stand-in of the cloud backend client: authentication, callable functions, analytics and
// messaging topics against the local backend over HTTP. Every operation completes on one of
// the client's worker threads and hands a TaskResult to its continuation there; nothing here
// touches game objects.
class CloudClient {
 public:
  explicit CloudClient(CloudSettings settings);
  ~CloudClient();  // cancels what is in flight and waits for it
  CloudClient(const CloudClient&) = delete;
  CloudClient& operator=(const CloudClient&) = delete;

  // A session kept in the settings' session file is restored; ReloadUser tells whether the
  // backend still knows it.
  // The process-wide instance the service wrappers use. Until ConfigureDefault is called it
  // has no backend address, so its dependency check reports Unavailable.
  static CloudClient& DefaultInstance();
  static void ConfigureDefault(CloudSettings settings);

  // Available when the backend answers.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);

  // Authentication. Completed results carry the user id.
  void SignInAnonymously(TaskContinuation done);
  void SignInWithCredential(const Credential& credential, TaskContinuation done);
  // Links the provider account to the current user; faulted without one or when the provider
  // account belongs to another user.
  void LinkWithCredential(const Credential& credential, TaskContinuation done);
  // Asks the backend whether the current session still holds; faulted (and signed out) if not.
  void ReloadUser(TaskContinuation done);
  void SignOut();
  // Empty when nobody is signed in.
  std::string CurrentUserId() const;

  // Calls a callable function; a completed result carries the reply as JSON text.
  void CallFunction(const std::string& name, std::optional<CallPayload> payload,
                    TaskContinuation done);

  // Analytics: events reach the backend's event log while analytics storage is granted;
  // without it they are recorded as cancelled and not sent.
  void LogEvent(const std::string& name, const std::vector<EventParameter>& params);
  void SetAnalyticsConsent(bool analyticsStorage, bool adStorage);
  bool IsAnalyticsStorageGranted() const { return m_AnalyticsGranted.load(); }
  bool IsAdStorageGranted() const { return m_AdGranted.load(); }

  // Messaging topics of this installation; requests are sent and not awaited.
  void SubscribeToTopic(const std::string& topic);
  void UnsubscribeFromTopic(const std::string& topic);
  const std::string& InstallationId() const { return m_InstallationId; }

  void SetCallTimeLimit(std::chrono::milliseconds limit);
  // Ends every operation in flight with Cancelled.
  void CancelAll();
  // Waits until every operation started so far has finished.
  void WaitIdle() {
    m_Workers.WaitIdle();
    m_OrderedSends.WaitIdle();
  }

  std::vector<CallRecord> Records() const { return m_Recorder.Calls(); }
  void ClearRecords() { m_Recorder.Clear(); }

 private:
  using Session = StoredSession;

  // Posts `body` to `path` on one of `workers` and hands the answer on; `bearer` adds the
  // session's token.
  void Post(WorkerPool& workers, const std::string& path, std::string body, bool bearer,
            std::function<void(const HttpResponse&)> answered);
  HttpRequest MakeRequest(const std::string& path, std::string body, bool bearer) const;
  void SignIn(const std::string& path, std::string body, CallPayload recorded,
              TaskContinuation done);
  void SendAnalytics(CallRecord record, std::string body);
  void SendTopic(const std::string& action, const std::string& topic);
  Session CurrentSession() const;
  void SetSession(Session session);
  // Signs out unless another sign-in has replaced the session with that token meanwhile.
  void ForgetSession(const std::string& token);
  void KeepSession();  // with m_SessionMutex held

  const CloudSettings m_Settings;
  const std::string m_InstallationId;
  std::atomic<std::int64_t> m_TimeLimitMs;
  std::atomic<std::uint64_t> m_CancelGeneration{0};
  std::atomic<bool> m_AnalyticsGranted{true};
  std::atomic<bool> m_AdGranted{true};
  mutable std::mutex m_SessionMutex;
  Session m_Session;
  CallLog<CallRecord> m_Recorder;
  // Last: joined before the members their jobs use go away. Requests nobody awaits (events,
  // topics, sign-out) go one by one in the order sent, so an unsubscribe followed by a
  // subscribe to one topic ends subscribed.
  WorkerPool m_Workers;
  WorkerPool m_OrderedSends{1};
};

// What a backend answer means for a task: Completed with the body, or Faulted with the
// backend's message.
TaskResult ResultOf(const HttpResponse& response);

}  // namespace platform
