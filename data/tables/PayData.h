#pragma once

#include <cstdint>

#include "engine/json/Record.h"

// A price: currency item code and amount.
struct PayData {
  int32_t ITEM_CODE = 0;
  int32_t QTY = 0;
  QM_RECORD(PayData, ITEM_CODE, QTY)

  // No game-currency price.
  bool IsNull() const { return ITEM_CODE == 0 && QTY == 0; }
};
