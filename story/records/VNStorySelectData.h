#pragma once

#include <cstdint>

#include "engine/json/Record.h"

// The choice a story row opens.
struct VNStorySelectData {
  int32_t GROUP_CODE = 0;  // 0: the row opens no choice
  float TIME_LIMIT = 0;    // seconds; 0 or less: no limit
  QM_RECORD(VNStorySelectData, GROUP_CODE, TIME_LIMIT)
};
