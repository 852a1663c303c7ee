#pragma once

#include "engine/core/Component.h"

// Opens the Tapjoy offer wall for a screen: sends its analytics event, and credits a
// confirmed payout as dia with the reward toast while the screen lives.
void ShowTapjoyOfferwall(const engine::Component& owner);
