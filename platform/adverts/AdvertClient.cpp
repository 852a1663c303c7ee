#include "platform/adverts/AdvertClient.h"

namespace platform {

AdvertClient& AdvertClient::Shared() {
  static AdvertClient client;
  return client;
}

void AdvertClient::ShowRewarded(const std::string& placement,
                                std::function<void(RewardedOutcome)> onResult) {
  m_Log.Record("ShowRewarded " + placement);
  m_Workers.Post([this, onResult = std::move(onResult)] {
    RewardedOutcome outcome;
    {
      std::lock_guard lock(m_Mutex);
      outcome = m_Outcome;
    }
    if (onResult) onResult(outcome);
  });
}

void AdvertClient::SetNextOutcome(RewardedOutcome outcome) {
  std::lock_guard lock(m_Mutex);
  m_Outcome = outcome;
}

void AdvertClient::ResetForTests() {
  m_Workers.WaitIdle();
  m_Log.Clear();
  SetNextOutcome(RewardedOutcome::Rewarded);
}

}  // namespace platform
