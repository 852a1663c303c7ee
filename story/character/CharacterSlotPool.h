#pragma once

#include <cstdint>

#include "engine/core/Transform.h"

class UICharacterSlot;

// The survivor (the player's character, plain body, no lip movement) in a slot of the story
// player's character-slot pool, under `parent`, drawn `depth` above the panel of `parent`,
// dressed in the worn costume.
// Screens that show her before any story has opened the character layer build the pool from
// that layer's template. The slot goes back with its DisposeObject.
UICharacterSlot* ShowSurvivorSlot(engine::Transform* parent, int32_t depth);
