#pragma once

#include <string>

#include "engine/json/Record.h"

namespace Quillmark {

// The advertising client's SDK key and advert units, a settings record of the resource
// folder. An empty unit switches that kind of advert off. The key is never logged.
struct AppLovinSetting {
  static constexpr const char* kRESOURCE_PATH = "AppLovinSetting";

  std::string m_SdkKey;
  std::string m_AOSBannerPlacement;
  std::string m_AOSInterstitialPlacement;
  std::string m_AOSRewardedVideoPlacement;
  std::string m_IOSBannerPlacement;
  std::string m_IOSInterstitialPlacement;
  std::string m_IOSRewardedVideoPlacement;
  std::string m_AdmobAOSAppID;
  std::string m_AdmobIOSAppID;
  float m_RewardedVideoRevenue = 0;
  float m_InterstitialRevenue = 0;
  QM_RECORD(AppLovinSetting, m_SdkKey, m_AOSBannerPlacement, m_AOSInterstitialPlacement,
            m_AOSRewardedVideoPlacement, m_IOSBannerPlacement, m_IOSInterstitialPlacement,
            m_IOSRewardedVideoPlacement, m_AdmobAOSAppID, m_AdmobIOSAppID, m_RewardedVideoRevenue,
            m_InterstitialRevenue)

  static const AppLovinSetting& Instance();
};

}  // namespace Quillmark
