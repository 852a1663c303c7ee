#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/RewardData.h"
#include "engine/json/Record.h"
#include "engine/util/Enum.h"

struct PerformIfData {
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (None, 0), (Attendance, 1), (ScheduleCount, 2), (Story, 3),
                       (UseItem, 4), (PurchaseCostume, 5), (Perform, 6), (NecessityCount, 7),
                       (EquipTool, 8), (EquipCostume, 9), (NormalEndingStory, 10), (ObtainItem, 11),
                       (UseNecessity, 12))

  kTYPE TYPE = kTYPE::None;
  bool IS_COUNT = false;  // counts toward the progress bar
  int32_t INDEX = 0;      // story, item or performance index as the type needs
  int32_t QTY = 0;        // target
  QM_RECORD(PerformIfData, TYPE, IS_COUNT, INDEX, QTY)
};

// Table PERFORM: one performance goal; the rows of one GROUP_CODE form a chain.
struct PerformData {
  QM_CLASS_ENUM_VALUES(kTAB_TYPE, int32_t, (None, 0), (Daily, 1), (Total, 2))

  int32_t INDEX = 0;
  int32_t DESC_INDEX = 0;
  int32_t ORDER = 0;
  int32_t CHANGE_DESC_INDEX = 0;  // replaces the description when not 0
  int32_t GROUP_CODE = 0;
  kTAB_TYPE TYPE = kTAB_TYPE::None;
  std::vector<PerformIfData> IF;
  RewardData REWARD;
  std::string APP_EVENT;
  QM_RECORD(PerformData, INDEX, DESC_INDEX, ORDER, CHANGE_DESC_INDEX, GROUP_CODE, TYPE, IF, REWARD,
            APP_EVENT)
};
