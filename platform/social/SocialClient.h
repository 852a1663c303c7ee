#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/worker/CallLog.h"
#include "platform/worker/WorkerPool.h"

namespace platform {

// Stand-in of the social network client. Its own configuration carries the application
// identifier, so it starts without arguments; the start completes on a worker thread.
class SocialClient {
 public:
  static SocialClient& Shared();

  void Init(std::function<void()> onInitComplete);
  bool IsInitialized() const;
  void ActivateApp();
  bool IsActivated() const;

  // Whether the next start succeeds; tests set it.
  void SetStartSucceeds(bool succeeds);
  std::vector<std::string> Calls() const { return m_Log.Calls(); }
  void WaitForPending() { m_Workers.WaitIdle(); }
  void ResetForTests();

 private:
  mutable std::mutex m_Mutex;
  bool m_StartSucceeds = true;
  bool m_Initialized = false;
  bool m_Activated = false;
  CallLog<> m_Log;
  WorkerPool m_Workers{1};
};

}  // namespace platform
