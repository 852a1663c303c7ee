#include "screens/schedule/RewardedAdvert.h"

#include <memory>

#include "engine/core/Task.h"
#include "framework/core/WorkerResult.h"
#include "platform/adverts/AdvertClient.h"

namespace {

engine::Task WaitForAdvert(std::string placement, std::function<void(bool)> onResult) {
  auto holder = std::make_shared<Quillmark::WorkerResult<platform::RewardedOutcome>>();
  platform::AdvertClient::Shared().ShowRewarded(
      placement, [holder](platform::RewardedOutcome outcome) { holder->Post(outcome); });
  engine::WaitUntil completed([holder] { return holder->Ready(); });
  co_await completed;
  if (onResult) onResult(holder->Take() == platform::RewardedOutcome::Rewarded);
}

}  // namespace

void ShowRewardedAdvert(engine::Component& owner, const std::string& placement,
                        std::function<void(bool isRewarded)> onResult) {
  owner.StartTask(WaitForAdvert(placement, std::move(onResult)));
}
