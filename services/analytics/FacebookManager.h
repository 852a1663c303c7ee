#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "framework/core/Singleton.h"
#include "services/analytics/AppEventParams.h"

namespace Quillmark {

// An analytics event waiting in the send queue.
struct FacebookLogData {
  std::string NAME;
  float VALUE = 0;
  AppEventParams PARAMS;
};

// The social network client: started at start, then the sink of the analytics
// events; its login yields the access token sign-in and linking use.
class FacebookManager : public SingletonGameObject<FacebookManager> {
 public:
  static constexpr float kLOG_INTERVAL_SEC = 1.2f;

  // Starts the client unless it is started; the app is activated once the start
  // completes.
  void Initialization(const std::string& appId);
  bool IsInitialized() const;
  const std::string& AppID() const { return m_AppID; }
  // Yields the access token on the main thread, or the empty string when there
  // is none (failure, cancelled login).
  void Authenticate(std::function<void(std::string)> callback);

  // Sends an analytics event through the cloud client (which keeps it home without
  // consent): at once when immediate, else queued and sent one per interval. Dropped while
  // the client is not started.
  void LogAppEvent(const std::string& name, float valueToSum, AppEventParams params,
                   bool isImmediate);
  void DisposeObject() override;

 protected:
  void Update() override;

 private:
  static void Send(const FacebookLogData& event);

  engine::Task ActivateWhenStarted();
  engine::Task RequestAccessToken(std::function<void(std::string)> callback);

  std::string m_AppID;
  std::deque<FacebookLogData> m_QueueOfLog;
  float m_Tick = 0;
};

}  // namespace Quillmark
