#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/core/Singleton.h"
#include "framework/core/WorkerInbox.h"
#include "platform/adverts/AdvertClient.h"

namespace Quillmark {

struct PrivacyConsent;

// The advertising client: one banner, one interstitial and one rewarded-video unit from
// AppLovinSetting. The client's events reach this manager on worker threads and are handled
// on the main thread at the next frame.
class AppLovinManager : public SingletonGameObject<AppLovinManager> {
 public:
  // How a rewarded video ended; the caller pays only Rewarded and FreeRewarded.
  enum class kSTATE { None, NotInit, Failed, FailedToDisplay, Rewarded, FreeRewarded, Cancel };
  static bool IsNotRewardState(kSTATE state) {
    return state != kSTATE::Rewarded && state != kSTATE::FreeRewarded;
  }

  // True when an advert the player waits for starts loading or showing, false when that ends.
  static inline engine::Event<bool> OnConnect;

  // Starts the client, or attaches the handlers at once when it is already initialised.
  void Initialization();
  // Reports exactly one state.
  void ShowRewardedVideo(std::function<void(kSTATE)> rewardCallback);
  // Calls back once when the interstitial closes or cannot be shown.
  void ShowInterstitial(std::function<void()> closeCallback);
  bool IsReadyInterstitialAd() const;
  void ShowBanner();
  void HideBanner();
  bool AdsIgnore() const { return m_IsAdsIgnore; }
  void SetAdsIgnore(bool ignore) { m_IsAdsIgnore = ignore; }
  // Sign-out: the client's events stop reaching this manager until the next Initialization.
  void DetachHandlers();

  void Awake() override;
  void DisposeObject() override;
  void Update() override;

 private:
  struct ClientNews {
    bool initialized = false;
    platform::AdFormat format = platform::AdFormat::Rewarded;
    platform::AdEvent event = platform::AdEvent::Loaded;
  };

  // The consent as applied after sign-in, and again whenever it changes.
  static void ApplyConsent(const PrivacyConsent& consent);
  void AttachHandlers();
  void LoadUnlessReady(platform::AdFormat format);
  void OnAdEvent(platform::AdFormat format, platform::AdEvent event);
  void OnRewardedEvent(platform::AdEvent event);
  void OnInterstitialEvent(platform::AdEvent event);
  void ReportRewarded(kSTATE state);
  void CloseInterstitial();
  engine::Task ReloadLater(platform::AdFormat format);

  std::function<void(kSTATE)> m_RewardedVideoCallback;
  std::function<void()> m_InterstitialCloseCallback;
  bool m_IsAdsIgnore = false;
  bool m_IsShowBanner = false;
  engine::Connection m_MergeConnection;
  engine::Connection m_ConsentConnection;
  std::shared_ptr<WorkerInbox<ClientNews>> m_Inbox = std::make_shared<WorkerInbox<ClientNews>>();
};

}  // namespace Quillmark
