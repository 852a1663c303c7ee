#pragma once

#include <functional>

#include "engine/core/Component.h"

// Shows a rewarded video for `owner` and calls `onResult` with whether it pays its reward
// (watched to the reward, or free with the no-ads item); nothing is called once the owner
// is gone.
void ShowRewardedAdvert(engine::Component& owner, std::function<void(bool isRewarded)> onResult);
