#pragma once

#include <string>

#include "engine/json/Record.h"

// Music and sound of a story row. "1" in BGM fades the music out, "1" in SFX stops the
// playing effects; an empty key keeps the music or plays nothing.
struct VNSoundData {
  std::string BGM;
  std::string EFFECT;
  std::string SFX;
  QM_RECORD(VNSoundData, BGM, EFFECT, SFX)
};
