#pragma once

#include <cstdint>

#include "engine/json/Record.h"

// Tap rectangle of a tap-to-find picture, in game-screen pixels from the top left.
struct VNInferenceData {
  int32_t GROUP_CODE = 0;
  int32_t INDEX = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t WIDTH = 0;
  int32_t HEIGHT = 0;
  QM_RECORD(VNInferenceData, GROUP_CODE, INDEX, X, Y, WIDTH, HEIGHT)
};
