#pragma once

#include <cstdint>

#include "engine/util/Enum.h"

// Provider of a sign-in.
QM_ENUM_VALUES(kLOGIN_TYPE, int32_t, (None, 0), (Guest, 1), (Google, 2), (Facebook, 3),
               (Twitter, 4), (GameCenter, 5), (Apple, 6))
