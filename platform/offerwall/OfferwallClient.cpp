/*
 * Simulates an offer wall whose operations run as worker jobs and report events to one handler,
 * except Connect, which answers through its own callback. Each job reads or changes the shared
 * state under the mutex and reports after releasing it, so a handler may call back into the
 * client. The test switches are read when a job runs, not when it is queued, so changing one can
 * still affect a waiting operation. Connect has to succeed before content requests can; balance
 * and spend jobs do not look at the connection.
 */
#include "platform/offerwall/OfferwallClient.h"

namespace platform {

using Kind = OfferwallEvent::Kind;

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
      // A failed attempt also ends an earlier connection.
      m_Connected = m_ConnectSucceeds;
      connected = m_Connected;
    }
    if (onResult) onResult(connected);
  });
}

void OfferwallClient::SetUserConsent(bool consent) {
  m_Log.Record(std::string("SetUserConsent ") + (consent ? "true" : "false"));
}

void OfferwallClient::SetBelowConsentAge(bool below) {
  m_Log.Record(std::string("SetBelowConsentAge ") + (below ? "true" : "false"));
}

bool OfferwallClient::IsConnected() const {
  std::lock_guard lock(m_Mutex);
  return m_Connected;
}

OfferwallPlacement OfferwallClient::CreatePlacement(const std::string& name) {
  m_Log.Record("CreatePlacement " + name);
  return OfferwallPlacement{name};
}

void OfferwallClient::SetHandler(Handler handler) {
  std::lock_guard lock(m_Mutex);
  m_Handler = std::move(handler);
}

void OfferwallClient::ClearHandler() {
  SetHandler({});
}

void OfferwallClient::RequestContent(const OfferwallPlacement& placement) {
  m_Log.Record("RequestContent " + placement.name);
  m_Workers.Post([this] {
    bool failed = false;
    bool hasContent = false;
    {
      std::lock_guard lock(m_Mutex);
      // Being unconnected counts as a failure whatever the switches say. A connected request
      // without content still succeeds, but sends only RequestSucceeded.
      failed = m_RequestFails || !m_Connected;
      hasContent = !failed && m_HasContent;
      // Stored before the events go out, so a handler asking IsContentReady gets the new state. A
      // failed or empty request clears earlier readiness.
      m_ContentReady = hasContent;
    }
    if (failed) return Report(Kind::RequestFailed);
    Report(Kind::RequestSucceeded);
    if (hasContent) Report(Kind::ContentReady);
  });
}

// Readiness is one flag for the whole client, so the placement does not affect the answer.
bool OfferwallClient::IsContentReady(const OfferwallPlacement&) const {
  std::lock_guard lock(m_Mutex);
  return m_ContentReady;
}

void OfferwallClient::ShowContent(const OfferwallPlacement& placement) {
  m_Log.Record("ShowContent " + placement.name);
  m_Workers.Post([this] {
    {
      std::lock_guard lock(m_Mutex);
      m_ContentReady = false;
      // Credited before ContentShown is reported, so a balance read from the handler already
      // includes the earnings.
      m_Balance += m_EarnedOnShow;
    }
    Report(Kind::ContentShown);
    Report(Kind::ContentDismissed);
  });
}

void OfferwallClient::GetCurrencyBalance() {
  m_Log.Record("GetCurrencyBalance");
  m_Workers.Post([this] {
    bool failed = false;
    int balance = 0;
    {
      std::lock_guard lock(m_Mutex);
      failed = m_BalanceFails;
      balance = m_Balance;
    }
    if (failed) return Report(Kind::BalanceFailed);
    Report(Kind::BalanceAnswered, balance);
  });
}

void OfferwallClient::SpendCurrency(int amount) {
  m_Log.Record("SpendCurrency " + std::to_string(amount));
  m_Workers.Post([this, amount] {
    bool failed = false;
    {
      std::lock_guard lock(m_Mutex);
      // Check and subtraction share one lock, so the balance cannot change between them. With a
      // balance of 50, spending 50 leaves 0, while spending 51 fails and leaves 50.
      failed = m_SpendFails || amount > m_Balance;
      if (!failed) m_Balance -= amount;
    }
    if (failed) return Report(Kind::SpendFailed);
    Report(Kind::SpendAnswered, amount);
  });
}

void OfferwallClient::Report(Kind kind, int amount) {
  Handler handler;
  {
    std::lock_guard lock(m_Mutex);
    // The handler is copied so that it can run without the lock; the mutex is not recursive, and a
    // handler calling SetHandler would otherwise deadlock. A call already copied here still goes
    // through after ClearHandler.
    handler = m_Handler;
  }
  if (handler) handler(OfferwallEvent{kind, amount});
}

void OfferwallClient::SetConnectSucceeds(bool succeeds) {
  std::lock_guard lock(m_Mutex);
  m_ConnectSucceeds = succeeds;
}

void OfferwallClient::SetRequestFails(bool fails) {
  std::lock_guard lock(m_Mutex);
  m_RequestFails = fails;
}

void OfferwallClient::SetHasContent(bool hasContent) {
  std::lock_guard lock(m_Mutex);
  m_HasContent = hasContent;
}

void OfferwallClient::SetBalanceFails(bool fails) {
  std::lock_guard lock(m_Mutex);
  m_BalanceFails = fails;
}

void OfferwallClient::SetSpendFails(bool fails) {
  std::lock_guard lock(m_Mutex);
  m_SpendFails = fails;
}

void OfferwallClient::SetEarnedOnShow(int amount) {
  std::lock_guard lock(m_Mutex);
  m_EarnedOnShow = amount;
}

int OfferwallClient::Balance() const {
  std::lock_guard lock(m_Mutex);
  return m_Balance;
}

void OfferwallClient::ResetForTests() {
  // Must come before the lock, because queued jobs need the mutex to finish.
  m_Workers.WaitIdle();
  m_Log.Clear();
  std::lock_guard lock(m_Mutex);
  m_ConnectSucceeds = true;
  m_Connected = false;
  m_RequestFails = false;
  m_HasContent = true;
  m_BalanceFails = false;
  m_SpendFails = false;
  m_ContentReady = false;
  m_EarnedOnShow = 0;
  m_Balance = 0;
  m_Handler = {};
}

}  // namespace platform
