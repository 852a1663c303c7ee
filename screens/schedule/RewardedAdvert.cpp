/*
 * Turns the advert's closing state into a plain yes or no for the caller, through a handler bound
 * to the owner; an empty callback is skipped.
 */
#include "screens/schedule/RewardedAdvert.h"

#include "framework/core/BindToOwner.h"
#include "services/adverts/AppLovinManager.h"

void ShowRewardedAdvert(engine::Component& owner, std::function<void(bool isRewarded)> onResult) {
  using Quillmark::AppLovinManager;
  AppLovinManager::Instance()->ShowRewardedVideo(Quillmark::BindToOwner(
      owner, [onResult = std::move(onResult)](AppLovinManager::kSTATE state) {
        if (onResult) onResult(!AppLovinManager::IsNotRewardState(state));
      }));
}
