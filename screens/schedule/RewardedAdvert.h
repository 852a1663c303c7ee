#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

// Shows a rewarded advert for `owner` and calls `onResult` on the main thread with whether
// it paid its reward; nothing is called once the owner is gone.
void ShowRewardedAdvert(engine::Component& owner, const std::string& placement,
                        std::function<void(bool isRewarded)> onResult);
