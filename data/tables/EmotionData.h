#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/ItemTableData.h"
#include "engine/json/Record.h"
#include "engine/util/Enum.h"

// Table EMOTION: one face state of the heroine.
struct EmotionData {
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (Compare, 1), (GroupCompare, 2))

  int32_t INDEX = 0;  // face number
  int32_t ORDER = 0;
  kTYPE TYPE{};
  int32_t QTY = 0;
  std::vector<QtyData> TARGET;
  std::vector<QtyData> BASE;  // stat indices in INDEX
  QM_RECORD(EmotionData, INDEX, ORDER, TYPE, QTY, TARGET, BASE)
};
