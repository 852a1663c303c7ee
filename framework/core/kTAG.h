#pragma once

#include <cstdint>

#include "engine/util/Enum.h"

// Scene tags; a member's name is the tag text.
QM_ENUM(kTAG, int32_t, UIRoot, MainCamera, FrontUICamera, PopupCamera, AudioSourceForBGM,
        AudioSourceForEffect, Initialization, StoryOption)
