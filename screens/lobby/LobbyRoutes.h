#pragma once

#include <cstdint>

// The normal ending the lobby plays after day 180: the eligible one, or, when none is
// eligible, the last normal ending of the table so the player is never stuck (nothing is
// sent for it).
struct NormalEndingChoice {
  int32_t storyIndex = -1;
  bool isFallback = false;
};
NormalEndingChoice ChooseNormalEnding();
