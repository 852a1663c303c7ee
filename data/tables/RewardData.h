#pragma once

#include <cstdint>

#include "engine/json/Record.h"
#include "engine/util/Enum.h"

// A prize of a random box, a story's reward or a performance's reward.
struct RewardData {
  QM_CLASS_ENUM_VALUES(kREWARD_TYPE, int32_t, (Item, 1), (Stat, 2))

  kREWARD_TYPE TYPE{};
  int32_t INDEX = 0;  // item code or stat index
  int32_t QTY = 0;
  float PROB = 0;  // draw weight in a random box
  QM_RECORD(RewardData, TYPE, INDEX, QTY, PROB)
};
