#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "engine/util/Enum.h"

struct QtyData {
  int32_t INDEX = 0;  // item code or stat index
  int32_t QTY = 0;
  QM_RECORD(QtyData, INDEX, QTY)
};

// Table ITEM: one item that can be owned, keyed by its item code.
struct ItemTableData {
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (Asset, 1), (Tool, 2), (Necessity, 3), (Costume, 4),
                       (Etc, 5), (Gallery, 6), (RandomBox, 7))

  kTYPE TYPE{};
  int32_t INDEX = 0;
  int32_t DESC_INDEX = 0;
  bool IS_INIT = false;            // set back to 0 when a run restarts
  std::vector<QtyData> STAT;       // costume: stat bonus per stat
  std::vector<QtyData> LIFE_STAT;  // necessity: gain when used; tool: cover of a day's losses
  std::string APP_EVENT;
  QM_RECORD(ItemTableData, TYPE, INDEX, DESC_INDEX, IS_INIT, STAT, LIFE_STAT, APP_EVENT)

  // QTY of the first LIFE_STAT entry for that index; 0 when there is none.
  int32_t GetLifeStat(int32_t index) const {
    for (const QtyData& entry : LIFE_STAT) {
      if (entry.INDEX == index) return entry.QTY;
    }
    return 0;
  }
};
