#pragma once

#include <cstdint>

#include "engine/util/Enum.h"

namespace Quillmark {

// Auto mode of the story player; any value but None advances by itself.
QM_ENUM_VALUES(kAUTO, int32_t, (None, 0), (Fast, 1), (Fast2x, 2))

}  // namespace Quillmark
