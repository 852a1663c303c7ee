#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/ScheduleData.h"
#include "data/user/Item.h"

// What the running schedule holds unsaved: the schedule rules' ledger and day counters.
// The schedule rules register theirs with the store; until then nothing is unsaved.
class ScheduleLedger {
 public:
  virtual ~ScheduleLedger() = default;

  // The unsaved change of a stat; 0 when it has none.
  virtual int32_t GetStatQty(int32_t statIndex) const = 0;
  // The net item change, rewards first, one entry per item code.
  virtual std::vector<Item> ItemDataList() const = 0;
  // The unsaved change of each stat, in order of first change.
  virtual std::vector<ScheduleStatData> StateDataList() const = 0;
  virtual int32_t FinishCount() const = 0;
  virtual int32_t SuccessCount() const = 0;
  // The end story the running schedule has chosen.
  virtual int32_t EndStoryIndex() const = 0;
};

// The ledger while no schedule rules are registered: nothing unsaved.
class EmptyScheduleLedger final : public ScheduleLedger {
 public:
  int32_t GetStatQty(int32_t) const override { return 0; }
  std::vector<Item> ItemDataList() const override { return {}; }
  std::vector<ScheduleStatData> StateDataList() const override { return {}; }
  int32_t FinishCount() const override { return 0; }
  int32_t SuccessCount() const override { return 0; }
  int32_t EndStoryIndex() const override { return 0; }
};
