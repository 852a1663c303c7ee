#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/worker/CallLog.h"
#include "platform/worker/WorkerPool.h"

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdEvent {
  Loaded,
  LoadFailed,
  DisplayFailed,
  Displayed,
  Clicked,
  Hidden,
  RewardReceived
};

// How the next shown advert ends: watched to its reward (an interstitial simply closes),
// failed to display, or closed before the reward.
enum class ShowOutcome { Rewarded, FailedToDisplay, Closed };

// Stand-in of the mediated advertising client. Initialisation, loads and shows complete on
// a worker thread and report through the one attached handler, as a phone's client does:
// a load ends Loaded or LoadFailed; a show ends Displayed then (RewardReceived) Hidden, or
// DisplayFailed. Tests set whether loads succeed and how the next show ends.
class AdvertClient {
 public:
  using Handler = std::function<void(AdFormat, AdEvent)>;

  static AdvertClient& Shared();

  void SetSdkKey(const std::string& key);
  void Initialize(std::function<void()> onInitialized);
  bool IsInitialized() const;
  void SetHandler(Handler handler);
  void ClearHandler();
  // The player's privacy choices; a client started without them shows no personalised ads.
  void SetHasUserConsent(bool consent);
  void SetDoNotSell(bool doNotSell);
  void SetIsAgeRestrictedUser(bool restricted);

  void CreateBanner(const std::string& unit);
  void ShowBanner(const std::string& unit);
  void HideBanner(const std::string& unit);
  void Load(AdFormat format, const std::string& unit);
  bool IsReady(AdFormat format, const std::string& unit) const;
  void Show(AdFormat format, const std::string& unit);

  void SetLoadSucceeds(bool succeeds);
  void SetNextOutcome(ShowOutcome outcome);
  bool HasSdkKey() const;
  bool IsBannerVisible() const;
  std::vector<std::string> Calls() const { return m_Log.Calls(); }
  // The calls whose text starts with `prefix`.
  size_t CountCalls(const std::string& prefix) const;
  void WaitForPending() { m_Workers.WaitIdle(); }
  void ResetForTests();

 private:
  void Report(AdFormat format, AdEvent event);

  mutable std::mutex m_Mutex;
  std::string m_SdkKey;
  bool m_Initialized = false;
  bool m_LoadSucceeds = true;
  bool m_BannerVisible = false;
  ShowOutcome m_Outcome = ShowOutcome::Rewarded;
  std::set<std::string> m_Loaded;
  Handler m_Handler;
  CallLog<> m_Log;
  WorkerPool m_Workers{1};
};

}  // namespace platform
