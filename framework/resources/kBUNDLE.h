#pragma once

#include <cstdint>

#include "engine/util/Enum.h"

// The asset bundles; a member's name in lower case names the bundle.
QM_ENUM(kBUNDLE, int32_t, Atlas, BG, Character, Costume, Data, Illust, Lobby, Scripts, Sounds,
        Schedule, Tutorial)
