/*
 * Runs banner, interstitial and rewarded adverts through the shared client. The client's callbacks
 * only post to m_Inbox; Update drains it and routes each event by format. A full-screen request
 * stores its callback first, then shows a ready advert or loads one, and the Loaded event shows it
 * if a callback is still waiting. The event that ends the showing takes the callback out, calls it
 * and schedules a reload. The client must be initialised before adverts can be shown, and
 * m_IsAdsIgnore skips them.
 */
#include "services/adverts/AppLovinManager.h"

#include <algorithm>

#include "data/store/DataManager.h"
#include "data/tables/GameCodes.h"
#include "framework/resources/SettingsInstance.h"
#include "services/adverts/AppLovinSetting.h"
#include "services/privacy/PrivacyManager.h"

namespace Quillmark {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using platform::AdvertClient;

constexpr double kRELOAD_DELAY_SEC = 1.0;

const std::string& Unit(AdFormat format) {
  const AppLovinSetting& setting = AppLovinSetting::Instance();
  switch (format) {
    case AdFormat::Banner:
      return setting.m_AOSBannerPlacement;
    case AdFormat::Interstitial:
      return setting.m_AOSInterstitialPlacement;
    case AdFormat::Rewarded:
      break;
  }
  return setting.m_AOSRewardedVideoPlacement;
}

// Owning the no-ads item, whatever its quantity, turns the adverts off.
bool OwnsAdRemove() {
  const auto& items = DataManager::Instance()->UserData().ITEM;
  return std::any_of(items.begin(), items.end(), [](const Item& item) {
    return item.ITEM_CODE == static_cast<int32_t>(kITEM::AdRemove);
  });
}

void RaiseBusy(bool busy) {
  AppLovinManager::OnConnect.Raise(busy);
}

}  // namespace

const AppLovinSetting& AppLovinSetting::Instance() {
  return SettingsInstance<AppLovinSetting>::Get();
}

// The notice turns adverts off while the game runs; Initialization does the same from the items
// already owned.
void AppLovinManager::Awake() {
  m_MergeConnection = DataManager::OnMergeNotice.Subscribe([this](kMERGE_NOTICE notice) {
    if (notice == kMERGE_NOTICE::AdsIgnore) SetAdsIgnore(true);
  });
  m_ConsentConnection = PrivacyManager::OnConsentApplied.Subscribe(&AppLovinManager::ApplyConsent);
}

void AppLovinManager::ApplyConsent(const PrivacyConsent& consent) {
  AdvertClient& client = AdvertClient::Shared();
  client.SetHasUserConsent(consent.personalAd);
  client.SetDoNotSell(consent.doNotSell);
  client.SetIsAgeRestrictedUser(consent.belowConsentAge);
}

void AppLovinManager::Initialization() {
  if (OwnsAdRemove()) SetAdsIgnore(true);
  // Consent is set before the client starts or AttachHandlers loads adverts, so those requests are
  // made under the player's choices.
  ApplyConsent(PrivacyManager::CurrentConsent());
  AdvertClient& client = AdvertClient::Shared();
  if (client.IsInitialized()) {
    AttachHandlers();
    return;
  }
  client.SetSdkKey(AppLovinSetting::Instance().m_SdkKey);
  // The callback holds the inbox, not the manager, so a late answer does not touch a destroyed
  // manager. Update attaches the handlers when it reads the news.
  client.Initialize([inbox = m_Inbox] { inbox->Post(ClientNews{.initialized = true}); });
}

void AppLovinManager::AttachHandlers() {
  AdvertClient& client = AdvertClient::Shared();
  client.SetHandler([inbox = m_Inbox](AdFormat format, AdEvent event) {
    inbox->Post(ClientNews{.format = format, .event = event});
  });
  if (!Unit(AdFormat::Banner).empty()) client.CreateBanner(Unit(AdFormat::Banner));
  LoadUnlessReady(AdFormat::Interstitial);
  LoadUnlessReady(AdFormat::Rewarded);
}

void AppLovinManager::DetachHandlers() {
  AdvertClient::Shared().ClearHandler();
}

void AppLovinManager::LoadUnlessReady(AdFormat format) {
  AdvertClient& client = AdvertClient::Shared();
  const std::string& unit = Unit(format);
  if (unit.empty() || client.IsReady(format, unit)) return;
  client.Load(format, unit);
}

void AppLovinManager::Update() {
  for (const ClientNews& news : m_Inbox->TakeAll()) {
    if (news.initialized)
      AttachHandlers();
    else
      OnAdEvent(news.format, news.event);
  }
}

void AppLovinManager::OnAdEvent(AdFormat format, AdEvent event) {
  switch (format) {
    case AdFormat::Rewarded:
      OnRewardedEvent(event);
      break;
    case AdFormat::Interstitial:
      OnInterstitialEvent(event);
      break;
    case AdFormat::Banner:
      // A banner that finishes loading before ShowBanner, or after HideBanner, is kept off the
      // screen.
      if (event == AdEvent::Loaded && !m_IsShowBanner)
        AdvertClient::Shared().HideBanner(Unit(format));
      break;
  }
}

// With adverts off the caller gets FreeRewarded at once, so the player still earns the reward;
// NotInit is also answered at once and starts nothing.
void AppLovinManager::ShowRewardedVideo(std::function<void(kSTATE)> rewardCallback) {
  if (m_IsAdsIgnore) {
    if (rewardCallback) rewardCallback(kSTATE::FreeRewarded);
    return;
  }
  AdvertClient& client = AdvertClient::Shared();
  const std::string& unit = Unit(AdFormat::Rewarded);
  if (!client.IsInitialized() || unit.empty()) {
    if (rewardCallback) rewardCallback(kSTATE::NotInit);
    return;
  }
  RaiseBusy(true);
  // Stored before the load, because the Loaded event takes a set callback as the sign that someone
  // is waiting.
  m_RewardedVideoCallback = std::move(rewardCallback);
  if (client.IsReady(AdFormat::Rewarded, unit))
    client.Show(AdFormat::Rewarded, unit);
  else
    client.Load(AdFormat::Rewarded, unit);
}

void AppLovinManager::OnRewardedEvent(AdEvent event) {
  AdvertClient& client = AdvertClient::Shared();
  const std::string& unit = Unit(AdFormat::Rewarded);
  switch (event) {
    case AdEvent::Loaded:
      if (m_RewardedVideoCallback && client.IsReady(AdFormat::Rewarded, unit))
        client.Show(AdFormat::Rewarded, unit);
      break;
    case AdEvent::LoadFailed:
      ReportRewarded(kSTATE::Failed);
      break;
    case AdEvent::DisplayFailed:
      ReportRewarded(kSTATE::FailedToDisplay);
      break;
    // The first ending event decides the state. RewardReceived followed by Hidden reports
    // Rewarded, and the Hidden finds no callback; Hidden alone reports Cancel.
    case AdEvent::RewardReceived:
      ReportRewarded(kSTATE::Rewarded);
      break;
    case AdEvent::Hidden:
      ReportRewarded(kSTATE::Cancel);
      break;
    case AdEvent::Displayed:
    case AdEvent::Clicked:
      break;
  }
}

// A later event of the same showing finds no callback: it only ends the busy signal again
// and schedules another reload.
void AppLovinManager::ReportRewarded(kSTATE state) {
  RaiseBusy(false);
  // Emptied before the call, so a callback that requests another video does not have its new
  // callback wiped.
  if (auto callback = std::exchange(m_RewardedVideoCallback, {})) callback(state);
  StartTask(ReloadLater(AdFormat::Rewarded));
}

// Without an initialised client or a unit, or with adverts off, the callback runs at once so the
// caller can go on.
void AppLovinManager::ShowInterstitial(std::function<void()> closeCallback) {
  AdvertClient& client = AdvertClient::Shared();
  const std::string& unit = Unit(AdFormat::Interstitial);
  if (m_IsAdsIgnore || !client.IsInitialized() || unit.empty()) {
    if (closeCallback) closeCallback();
    return;
  }
  m_InterstitialCloseCallback = std::move(closeCallback);
  if (client.IsReady(AdFormat::Interstitial, unit)) {
    client.Show(AdFormat::Interstitial, unit);
    return;
  }
  // Busy is raised only when a load is needed; a ready interstitial shows without it, and
  // CloseInterstitial lowers it in both cases.
  RaiseBusy(true);
  client.Load(AdFormat::Interstitial, unit);
}

void AppLovinManager::OnInterstitialEvent(AdEvent event) {
  AdvertClient& client = AdvertClient::Shared();
  const std::string& unit = Unit(AdFormat::Interstitial);
  switch (event) {
    case AdEvent::Loaded:
      if (m_InterstitialCloseCallback) client.Show(AdFormat::Interstitial, unit);
      break;
    case AdEvent::LoadFailed:
    case AdEvent::DisplayFailed:
    case AdEvent::Hidden:
      CloseInterstitial();
      break;
    case AdEvent::Displayed:
    case AdEvent::Clicked:
    case AdEvent::RewardReceived:
      break;
  }
}

void AppLovinManager::CloseInterstitial() {
  RaiseBusy(false);
  if (auto callback = std::exchange(m_InterstitialCloseCallback, {})) callback();
  StartTask(ReloadLater(AdFormat::Interstitial));
}

// A failed reload comes back as LoadFailed and schedules the next one, so a unit that keeps
// failing is tried again about a second after each failure.
engine::Task AppLovinManager::ReloadLater(AdFormat format) {
  co_await engine::WaitSeconds(kRELOAD_DELAY_SEC);
  LoadUnlessReady(format);
}

bool AppLovinManager::IsReadyInterstitialAd() const {
  const AdvertClient& client = AdvertClient::Shared();
  return client.IsInitialized() &&
         client.IsReady(AdFormat::Interstitial, Unit(AdFormat::Interstitial));
}

void AppLovinManager::ShowBanner() {
  const std::string& unit = Unit(AdFormat::Banner);
  if (m_IsAdsIgnore || !AdvertClient::Shared().IsInitialized() || unit.empty()) return;
  // Remembered for a banner still loading: its Loaded event then leaves it visible.
  m_IsShowBanner = true;
  AdvertClient::Shared().ShowBanner(unit);
}

void AppLovinManager::HideBanner() {
  const std::string& unit = Unit(AdFormat::Banner);
  // Adverts being turned off does not stop this, so a banner already on screen can still be
  // hidden.
  if (!AdvertClient::Shared().IsInitialized() || unit.empty()) return;
  m_IsShowBanner = false;
  AdvertClient::Shared().HideBanner(unit);
}

void AppLovinManager::DisposeObject() {
  OnConnect.Clear();
  m_MergeConnection.Disconnect();
  HideBanner();
  // Dropped here and set again by Initialization if the no-ads item is owned.
  m_IsAdsIgnore = false;
  DetachHandlers();
  SingletonGameObject::DisposeObject();
}

}  // namespace Quillmark
