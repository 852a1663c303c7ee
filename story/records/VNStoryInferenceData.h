#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

// The tap-to-find picture a story row opens.
struct VNStoryInferenceData {
  int32_t GROUP_CODE = 0;  // 0: none
  std::string IMAGE_NAME;
  float TIME_LIMIT = 0;
  QM_RECORD(VNStoryInferenceData, GROUP_CODE, IMAGE_NAME, TIME_LIMIT)
};
