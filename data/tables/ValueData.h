#pragma once

#include <cstdint>

#include "engine/json/Record.h"

// One tuning number of table VALUE; the keys are the value-key constants of Constants.
struct ValueData {
  int32_t INDEX = 0;
  int32_t VALUE = 0;
  QM_RECORD(ValueData, INDEX, VALUE)
};
