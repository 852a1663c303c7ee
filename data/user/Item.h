#pragma once

#include <cstdint>

#include "engine/json/Record.h"

// An owned item, the equipped costume or tool, a reward, or a use or obtain counter.
struct Item {
  int64_t DT = 0;  // time of the last change
  int32_t ITEM_CODE = 0;
  int32_t QTY = 0;
  int32_t TYPE = 0;       // the item's ItemTableData::kTYPE, copied from table ITEM
  int64_t REWARD_DT = 0;  // gallery item: time its reward was collected; 0 = not collected
  QM_RECORD(Item, DT, ITEM_CODE, QTY, TYPE, REWARD_DT)

  bool IsEquip(int32_t itemCode) const { return ITEM_CODE == itemCode; }
  bool IsEmpty() const { return ITEM_CODE == 0; }
};
