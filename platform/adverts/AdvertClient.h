#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/worker/CallLog.h"
#include "platform/worker/WorkerPool.h"

namespace platform {

// How a rewarded advert ended: watched to its reward, failed to show, or closed early.
enum class RewardedOutcome { Rewarded, Failed, Closed };

// Stand-in of the advertising client's rewarded adverts: a show completes on a worker
// thread with the outcome a test has set (Rewarded unless told otherwise).
class AdvertClient {
 public:
  static AdvertClient& Shared();

  void ShowRewarded(const std::string& placement, std::function<void(RewardedOutcome)> onResult);

  void SetNextOutcome(RewardedOutcome outcome);
  std::vector<std::string> Calls() const { return m_Log.Calls(); }
  void WaitForPending() { m_Workers.WaitIdle(); }
  void ResetForTests();

 private:
  mutable std::mutex m_Mutex;
  RewardedOutcome m_Outcome = RewardedOutcome::Rewarded;
  CallLog<> m_Log;
  WorkerPool m_Workers{1};
};

}  // namespace platform
