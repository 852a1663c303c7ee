#pragma once

#include <cstdint>

#include "engine/util/Enum.h"

// The game's offer-wall providers: the analytics event name and the item log kind of a payout.
QM_ENUM_VALUES(kOFFERWALL_TYPE, int32_t, (TAPJOY, 1), (CARROT, 2))
