#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/worker/CallLog.h"
#include "platform/worker/WorkerPool.h"

namespace platform {

// One placement of the offer wall, named by the game's settings.
struct OfferwallPlacement {
  std::string name;
};

// Stand-in of the offer-wall client: connects (completing on a worker thread) and makes
// placements.
class OfferwallClient {
 public:
  static OfferwallClient& Shared();

  void Connect(std::function<void(bool connected)> onResult);
  bool IsConnected() const;
  OfferwallPlacement CreatePlacement(const std::string& name);

  // Whether the next connection succeeds; tests set it.
  void SetConnectSucceeds(bool succeeds);
  std::vector<std::string> Calls() const { return m_Log.Calls(); }
  void WaitForPending() { m_Workers.WaitIdle(); }
  void ResetForTests();

 private:
  mutable std::mutex m_Mutex;
  bool m_ConnectSucceeds = true;
  bool m_Connected = false;
  CallLog<> m_Log;
  WorkerPool m_Workers{1};
};

}  // namespace platform
