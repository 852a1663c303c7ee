#pragma once

#include <cstdint>
#include <vector>

#include "engine/util/Enum.h"

// What a section merge tells the rest of the game, in the order it happened. The store
// forwards each to its receiver: the top bar's UpdateUI and UpdateMail, the bag's UpdateUI,
// the lobby's UpdatePerform, and the advert service's switch that turns adverts off.
QM_ENUM(kMERGE_NOTICE, int32_t, TopBarUpdateUI, BagUpdateUI, TopBarUpdateMail, LobbyUpdatePerform,
        AdsIgnore)

using MergeNotices = std::vector<kMERGE_NOTICE>;
