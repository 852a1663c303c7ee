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

// What the offer-wall client reports; `amount` is the balance or the amount spent.
struct OfferwallEvent {
  enum class Kind {
    RequestSucceeded,
    RequestFailed,
    ContentReady,
    ContentShown,
    ContentDismissed,
    BalanceAnswered,
    BalanceFailed,
    SpendAnswered,
    SpendFailed
  };
  Kind kind;
  int amount = 0;
};

// Stand-in of the offer-wall client. Connection, content requests, shows, balance queries
// and spends complete on a worker thread and report through the one attached handler, as a
// phone's client does: a request succeeds (with content or none) or fails; shown content is
// dismissed by the player at once; the service's currency balance is queried and spent.
class OfferwallClient {
 public:
  using Handler = std::function<void(const OfferwallEvent&)>;

  static OfferwallClient& Shared();

  void Connect(std::function<void(bool connected)> onResult);
  bool IsConnected() const;
  OfferwallPlacement CreatePlacement(const std::string& name);
  void SetHandler(Handler handler);
  void ClearHandler();
  // The player's privacy choices as the wall's privacy policy takes them.
  void SetUserConsent(bool consent);
  void SetBelowConsentAge(bool below);

  void RequestContent(const OfferwallPlacement& placement);
  bool IsContentReady(const OfferwallPlacement& placement) const;
  void ShowContent(const OfferwallPlacement& placement);
  void GetCurrencyBalance();
  void SpendCurrency(int amount);

  // Test controls.
  void SetConnectSucceeds(bool succeeds);
  void SetRequestFails(bool fails);
  void SetHasContent(bool hasContent);
  void SetBalanceFails(bool fails);
  void SetSpendFails(bool fails);
  // Currency the player earns on the wall while it is shown.
  void SetEarnedOnShow(int amount);
  int Balance() const;
  std::vector<std::string> Calls() const { return m_Log.Calls(); }
  void WaitForPending() { m_Workers.WaitIdle(); }
  void ResetForTests();

 private:
  void Report(OfferwallEvent::Kind kind, int amount = 0);

  mutable std::mutex m_Mutex;
  bool m_ConnectSucceeds = true;
  bool m_Connected = false;
  bool m_RequestFails = false;
  bool m_HasContent = true;
  bool m_BalanceFails = false;
  bool m_SpendFails = false;
  bool m_ContentReady = false;
  int m_EarnedOnShow = 0;
  int m_Balance = 0;
  Handler m_Handler;
  CallLog<> m_Log;
  WorkerPool m_Workers{1};
};

}  // namespace platform
