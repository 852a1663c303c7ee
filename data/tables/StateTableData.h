#pragma once

#include <cstdint>

#include "engine/json/Record.h"
#include "engine/util/Enum.h"

struct StateValueData {
  int32_t DEFAULT = 0;  // value at the start of a run
  int32_t MAX = 0;      // ceiling
  QM_RECORD(StateValueData, DEFAULT, MAX)
};

// Table STATE: one stat or life stat.
struct StateTableData {
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (None, 0), (STAT, 1), (LIFE_STAT, 2))

  int32_t INDEX = 0;
  kTYPE TYPE = kTYPE::None;
  StateValueData STATE;
  QM_RECORD(StateTableData, INDEX, TYPE, STATE)
};
