#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/ItemTableData.h"
#include "data/tables/PayData.h"
#include "data/user/Item.h"
#include "engine/json/Record.h"
#include "engine/util/Enum.h"

QM_ENUM_VALUES(kSCHEDULE_CONDITION_MAIN, int32_t, (COUNT, 1), (STAT, 2), (LIFE_STAT, 3))

struct ConditionData {
  int32_t MAIN = 0;  // kSCHEDULE_CONDITION_MAIN
  int32_t SUB = 0;   // stat index for STAT and LIFE_STAT
  int32_t QTY = 0;   // threshold
  QM_RECORD(ConditionData, MAIN, SUB, QTY)
};

// Story indices played at the start and at the three kinds of end of a schedule.
struct ScheduleStoryData {
  int32_t START_STORY = 0;
  int32_t END_STORY1 = 0;
  int32_t END_STORY2 = 0;
  int32_t END_STORY3 = 0;
  QM_RECORD(ScheduleStoryData, START_STORY, END_STORY1, END_STORY2, END_STORY3)
};

struct ScheduleStatData {
  int32_t INDEX = 0;  // stat index
  int32_t QTY = 0;    // amount or change
  QM_RECORD(ScheduleStatData, INDEX, QTY)
};

// Table SCHEDULE: one schedule at one grade.
struct ScheduleData {
  int32_t INDEX = 0;
  int32_t DESC_INDEX = 0;
  std::string BGM;
  std::string SFX;
  std::string BG_IMAGE_NAME;
  std::string ILLUST_IMAGE_NAME;
  int32_t GROUP_CODE = 0;  // kSCHEDULE_ACTIVE_TYPE
  int32_t GRADE = 0;
  int32_t TAB = 0;  // Production 1, Survival 2, Search 3, Rest 4
  ConditionData CONDITION;
  PayData PAY;
  ConditionData SUCCESS_CONDITION;
  int32_t SUCCESS_PROB = 0;
  Item REWARD;
  ScheduleStoryData SCHEDULE_STORY;
  std::vector<ScheduleStatData> STAT;
  std::vector<ScheduleStatData> LIFE_STAT;
  std::vector<QtyData> FAIL_LIFE_STAT;
  std::string APP_EVENT;
  QM_RECORD(ScheduleData, INDEX, DESC_INDEX, BGM, SFX, BG_IMAGE_NAME, ILLUST_IMAGE_NAME, GROUP_CODE,
            GRADE, TAB, CONDITION, PAY, SUCCESS_CONDITION, SUCCESS_PROB, REWARD, SCHEDULE_STORY,
            STAT, LIFE_STAT, FAIL_LIFE_STAT, APP_EVENT)
};
