#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/RewardData.h"
#include "data/tables/StoryConditionSource.h"
#include "engine/json/Record.h"
#include "engine/util/Enum.h"

struct StorySeqIfData {
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (Stat, 1), (LifeStat, 2), (Story, 3), (ScheduleCount, 4),
                       (Date, 5))

  kTYPE TYPE{};
  int32_t INDEX = 0;
  int32_t QTY = 0;
  QM_RECORD(StorySeqIfData, TYPE, INDEX, QTY)

  bool IsCondition(const StoryConditionSource& user, bool isScheduleData) const;
};

// Window of days; both 0 means any day.
struct StoryDateRangeData {
  int32_t LEAST = 0;
  int32_t MAX = 0;
  QM_RECORD(StoryDateRangeData, LEAST, MAX)

  bool IsCondition(const StoryConditionSource& user) const;
};

struct StoryMeetScheduleData {
  int32_t INDEX = 0;  // schedule group code
  QM_RECORD(StoryMeetScheduleData, INDEX)
};

// Table STORY_SEQ: one story episode.
struct StorySeqTableData {
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (Prologue, 0), (Target, 1), (StartSchedule, 2),
                       (EndSchedule, 3), (Search, 4), (DeathEnding, 5), (NormalEnding, 6))
  QM_CLASS_ENUM_VALUES(kREWARD_TYPE, int32_t, (Item, 0), (Stat, 1), (LifeStat, 2))

  int32_t INDEX = 0;
  std::string STORY_NAME;  // script file "Scripts/STORY/" + STORY_NAME
  kTYPE TYPE = kTYPE::Prologue;
  int32_t ORDER = 0;
  bool CONTINUITY = false;  // may play again after it was seen
  std::vector<StorySeqIfData> IF;
  std::vector<RewardData> REWARD;
  StoryDateRangeData DATE_RANGE;
  std::vector<StoryMeetScheduleData> MEET_SCHEDULE;
  int32_t EVENT_STRING_INDEX = 0;
  int32_t SELECT_GROUP_CODE = 0;
  QM_RECORD(StorySeqTableData, INDEX, STORY_NAME, TYPE, ORDER, CONTINUITY, IF, REWARD, DATE_RANGE,
            MEET_SCHEDULE, EVENT_STRING_INDEX, SELECT_GROUP_CODE)

  // Not seen yet (or CONTINUITY), every IF holds, the day is in DATE_RANGE, and the plan
  // meets MEET_SCHEDULE.
  bool IsCondition(const StoryConditionSource& user, bool isScheduleData) const;
  // True without MEET_SCHEDULE entries; else some schedule of the plan is of a named group.
  bool IsMeetScheduleCondition(const StoryConditionSource& user) const;
};
