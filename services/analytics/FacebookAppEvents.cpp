// The analytics half of the social network client's wrapper: the send queue.
#include "platform/cloud/CloudClient.h"
#include "platform/social/SocialClient.h"
#include "services/analytics/FacebookManager.h"

namespace Quillmark {

void FacebookManager::LogAppEvent(const std::string& name, float valueToSum, AppEventParams params,
                                  bool isImmediate) {
  if (!IsInitialized()) return;
  FacebookLogData event{name, valueToSum, std::move(params)};
  // An immediate event overtakes those still waiting in the queue and leaves the interval's clock
  // alone.
  if (isImmediate) {
    Send(event);
    return;
  }
  m_QueueOfLog.push_back(std::move(event));
}

void FacebookManager::Update() {
  // The clock stands still while the queue is empty, so a new event waits only for what is left of
  // the interval.
  if (m_QueueOfLog.empty()) return;
  m_Tick += GetScene().GetTime().DeltaTime();
  if (m_Tick < kLOG_INTERVAL_SEC) return;
  // Subtracting keeps the surplus: at 1.3 seconds one event goes out and about 0.1 counts toward
  // the next.
  m_Tick -= kLOG_INTERVAL_SEC;
  Send(m_QueueOfLog.front());
  m_QueueOfLog.pop_front();
}

void FacebookManager::DisposeObject() {
  // Events still waiting are discarded here, not sent.
  m_QueueOfLog.clear();
  SingletonGameObject<FacebookManager>::DisposeObject();
}

void FacebookManager::Send(const FacebookLogData& event) {
  platform::CloudClient::DefaultInstance().LogEvent(event.NAME, event.PARAMS);
}

}  // namespace Quillmark
