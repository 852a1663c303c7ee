#pragma once

#include <cstdint>

#include "engine/json/Record.h"

// A reward of a story row or of a choice option.
struct VNRewardData {
  int32_t TYPE = 0;
  int32_t ITEM_CODE = 0;
  int32_t QTY = 0;
  QM_RECORD(VNRewardData, TYPE, ITEM_CODE, QTY)

  bool IsEmpty() const { return ITEM_CODE == 0 || QTY == 0; }
};
