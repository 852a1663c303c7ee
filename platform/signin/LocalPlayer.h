#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/worker/CallLog.h"
#include "platform/worker/WorkerPool.h"

namespace platform {

// Stand-in of the achievements service's local player: authentication completes on a
// worker thread with whether the player let the game in.
class LocalPlayer {
 public:
  static LocalPlayer& Shared();

  void Authenticate(std::function<void(bool)> done);
  bool IsAuthenticated() const;

  // Whether later authentications succeed; tests set it.
  void SetAuthenticateSucceeds(bool succeeds);
  std::vector<std::string> Calls() const { return m_Log.Calls(); }
  void WaitForPending() { m_Workers.WaitIdle(); }
  void ResetForTests();

 private:
  mutable std::mutex m_Mutex;
  bool m_Succeeds = true;
  bool m_Authenticated = false;
  CallLog<> m_Log;
  WorkerPool m_Workers{1};
};

}  // namespace platform
