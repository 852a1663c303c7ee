/*
 * Plays the part of an advert client in memory, with loads and shows run in turn on one worker
 * thread. A successful load puts the unit in m_Loaded and a show takes it out again, so each show
 * needs a load of its own. Results reach the attached handler through Report, on the worker. The
 * settings for load success and show outcome are read when a task runs, so changing them can
 * affect calls already queued.
 */
#include "platform/adverts/AdvertClient.h"

#include <algorithm>

namespace platform {

AdvertClient& AdvertClient::Shared() {
  static AdvertClient client;
  return client;
}

void AdvertClient::SetSdkKey(const std::string& key) {
  m_Log.Record("SetSdkKey");  // the key itself stays out of the log
  std::lock_guard lock(m_Mutex);
  m_SdkKey = key;
}

// The privacy choices are kept in the call log alone; no load or show here depends on them.
void AdvertClient::SetHasUserConsent(bool consent) {
  m_Log.Record(std::string("SetHasUserConsent ") + (consent ? "true" : "false"));
}

void AdvertClient::SetDoNotSell(bool doNotSell) {
  m_Log.Record(std::string("SetDoNotSell ") + (doNotSell ? "true" : "false"));
}

void AdvertClient::SetIsAgeRestrictedUser(bool restricted) {
  m_Log.Record(std::string("SetIsAgeRestrictedUser ") + (restricted ? "true" : "false"));
}

void AdvertClient::Initialize(std::function<void()> onInitialized) {
  m_Log.Record("Initialize");
  m_Workers.Post([this, onInitialized = std::move(onInitialized)] {
    {
      std::lock_guard lock(m_Mutex);
      // Set before the callback runs, so the callback already sees IsInitialized() return true.
      m_Initialized = true;
    }
    if (onInitialized) onInitialized();
  });
}

bool AdvertClient::IsInitialized() const {
  std::lock_guard lock(m_Mutex);
  return m_Initialized;
}

void AdvertClient::SetHandler(Handler handler) {
  std::lock_guard lock(m_Mutex);
  m_Handler = std::move(handler);
}

void AdvertClient::ClearHandler() {
  SetHandler({});
}

// Leaves two log entries, CreateBanner and Load, and does not make the banner visible.
void AdvertClient::CreateBanner(const std::string& unit) {
  m_Log.Record("CreateBanner " + unit);
  Load(AdFormat::Banner, unit);
}

// Visibility is one flag for the whole client, not one per unit, and does not depend on a finished
// load.
void AdvertClient::ShowBanner(const std::string& unit) {
  m_Log.Record("ShowBanner " + unit);
  std::lock_guard lock(m_Mutex);
  m_BannerVisible = true;
}

void AdvertClient::HideBanner(const std::string& unit) {
  m_Log.Record("HideBanner " + unit);
  std::lock_guard lock(m_Mutex);
  m_BannerVisible = false;
}

void AdvertClient::Load(AdFormat format, const std::string& unit) {
  m_Log.Record("Load " + unit);
  m_Workers.Post([this, format, unit] {
    bool loaded = false;
    {
      std::lock_guard lock(m_Mutex);
      loaded = m_LoadSucceeds;
      // Loading a unit twice still gives one show, as the set holds it once. A failed load leaves
      // an earlier successful one in place.
      if (loaded) m_Loaded.insert(unit);
    }
    Report(format, loaded ? AdEvent::Loaded : AdEvent::LoadFailed);
  });
}

// Readiness goes by unit alone; the format is ignored.
bool AdvertClient::IsReady(AdFormat, const std::string& unit) const {
  std::lock_guard lock(m_Mutex);
  return m_Loaded.count(unit) > 0;
}

void AdvertClient::Show(AdFormat format, const std::string& unit) {
  m_Log.Record("Show " + unit);
  m_Workers.Post([this, format, unit] {
    bool loaded = false;
    ShowOutcome outcome;
    {
      std::lock_guard lock(m_Mutex);
      // The load is used up even if the display then fails, so a second Show without a new Load
      // ends in DisplayFailed.
      loaded = m_Loaded.erase(unit) > 0;
      outcome = m_Outcome;
    }
    if (!loaded || outcome == ShowOutcome::FailedToDisplay) {
      Report(format, AdEvent::DisplayFailed);
      return;
    }
    Report(format, AdEvent::Displayed);
    // The reward comes between Displayed and Hidden. An interstitial with the Rewarded outcome
    // reports just Displayed and Hidden, as does a rewarded advert with the Closed outcome.
    if (outcome == ShowOutcome::Rewarded && format == AdFormat::Rewarded)
      Report(format, AdEvent::RewardReceived);
    Report(format, AdEvent::Hidden);
  });
}

void AdvertClient::Report(AdFormat format, AdEvent event) {
  Handler handler;
  {
    std::lock_guard lock(m_Mutex);
    // The handler is copied under the lock and called outside it, so it may call Load, Show or
    // ClearHandler itself. With no handler attached the event is dropped.
    handler = m_Handler;
  }
  if (handler) handler(format, event);
}

void AdvertClient::SetLoadSucceeds(bool succeeds) {
  std::lock_guard lock(m_Mutex);
  m_LoadSucceeds = succeeds;
}

// The outcome stays in force for later shows until it is set again or reset.
void AdvertClient::SetNextOutcome(ShowOutcome outcome) {
  std::lock_guard lock(m_Mutex);
  m_Outcome = outcome;
}

bool AdvertClient::HasSdkKey() const {
  std::lock_guard lock(m_Mutex);
  return !m_SdkKey.empty();
}

bool AdvertClient::IsBannerVisible() const {
  std::lock_guard lock(m_Mutex);
  return m_BannerVisible;
}

// Prefixes can overlap: "Show" also counts ShowBanner entries, while "Show " with the space does
// not.
size_t AdvertClient::CountCalls(const std::string& prefix) const {
  const std::vector<std::string> calls = Calls();
  return std::count_if(calls.begin(), calls.end(),
                       [&prefix](const std::string& call) { return call.starts_with(prefix); });
}

void AdvertClient::ResetForTests() {
  // Pending tasks finish first, without the lock they need, and their events still reach the
  // handler attached at that point.
  m_Workers.WaitIdle();
  m_Log.Clear();
  std::lock_guard lock(m_Mutex);
  m_SdkKey.clear();
  m_Initialized = false;
  m_LoadSucceeds = true;
  m_BannerVisible = false;
  m_Outcome = ShowOutcome::Rewarded;
  m_Loaded.clear();
  m_Handler = {};
}

}  // namespace platform
