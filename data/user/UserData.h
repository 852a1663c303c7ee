#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/user/Item.h"
#include "data/user/UserRecords.h"
#include "engine/json/Record.h"

// The user document. Its list sections travel as JSON objects keyed by id and are merged
// apart (SectionMerge.h); the record mapping fills only the scalar members and records.
struct UserData {
  Ad AD;
  int64_t ACTIVE_DT = 0;
  bool BANNED = false;
  int32_t CONNECT_COUNT = 0;
  Item COSTUME;      // ITEM_CODE 700 = basic costume
  int32_t DATE = 0;  // days completed in the run, 0 to 180
  int64_t DT = 0;    // the server's time stamp, base of the server clock
  int64_t GENERATION_DT = 0;
  std::vector<Item> ITEM;
  std::vector<Log> LOG;
  std::vector<Mail> MAIL;
  std::string NAME;
  Perform PERFORM;
  int64_t REVIEW = 0;  // time the review request was answered; 0 = not yet
  std::vector<Schedule> SCHEDULE;
  ScheduleActive SCHEDULE_ACTIVE;
  std::vector<ScheduleList> SCHEDULE_LIST;
  std::vector<IndexData> SELECT;
  std::vector<Stat> STATE;
  std::vector<IndexData> STORY;
  Item TOOL;  // ITEM_CODE 0 = none
  std::vector<Tutorial> TUTORIAL;
  bool IS_DO_NOT_SELL = false;
  QM_RECORD(UserData, AD, ACTIVE_DT, BANNED, CONNECT_COUNT, COSTUME, DATE, DT, GENERATION_DT, ITEM,
            LOG, MAIL, NAME, PERFORM, REVIEW, SCHEDULE, SCHEDULE_ACTIVE, SCHEDULE_LIST, SELECT,
            STATE, STORY, TOOL, TUTORIAL, IS_DO_NOT_SELL)
};
