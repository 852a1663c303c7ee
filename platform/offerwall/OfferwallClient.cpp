#include "platform/offerwall/OfferwallClient.h"

namespace platform {

OfferwallClient& OfferwallClient::Shared() {
  static OfferwallClient client;
  return client;
}

void OfferwallClient::Connect(std::function<void(bool connected)> onResult) {
  m_Log.Record("Connect");
  m_Workers.Post([this, onResult = std::move(onResult)] {
    bool connected = false;
    {
      std::lock_guard lock(m_Mutex);
      m_Connected = m_ConnectSucceeds;
      connected = m_Connected;
    }
    if (onResult) onResult(connected);
  });
}

bool OfferwallClient::IsConnected() const {
  std::lock_guard lock(m_Mutex);
  return m_Connected;
}

OfferwallPlacement OfferwallClient::CreatePlacement(const std::string& name) {
  m_Log.Record("CreatePlacement " + name);
  return OfferwallPlacement{name};
}

void OfferwallClient::SetConnectSucceeds(bool succeeds) {
  std::lock_guard lock(m_Mutex);
  m_ConnectSucceeds = succeeds;
}

void OfferwallClient::ResetForTests() {
  m_Workers.WaitIdle();
  m_Log.Clear();
  std::lock_guard lock(m_Mutex);
  m_ConnectSucceeds = true;
  m_Connected = false;
}

}  // namespace platform
