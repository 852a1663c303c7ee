#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/ScheduleData.h"
#include "data/user/Item.h"
#include "engine/json/Record.h"
#include "engine/util/Enum.h"

// Records of the user document's sections.

struct Schedule {
  int32_t INDEX = 0;  // schedule row
  int32_t GROUP_CODE = 0;
  int32_t COUNT = 0;  // days played; +3 per finished schedule
  QM_RECORD(Schedule, INDEX, GROUP_CODE, COUNT)
};

struct ScheduleList {
  int32_t INDEX = 0;  // schedule row
  int32_t ORDER = 0;  // slot 0, 1 or 2 of the plan
  QM_RECORD(ScheduleList, INDEX, ORDER)
};

// Progress of the current schedule plan.
struct ScheduleActive {
  int32_t ORDER = 0;  // slot being played; -1 = plan finished
  int32_t AD_REWARD_QTY = 0;
  int32_t FINISH_COUNT = 0;
  int32_t SUCCESS_COUNT = 0;
  bool IS_ACTIVE_RETRY = false;
  int32_t END_STORY_INDEX = 0;
  int32_t SEARCH_STORY_INDEX = 0;
  int32_t DEATH_ENDING_STORY_INDEX = 0;
  int32_t NORMAL_ENDING_STORY_INDEX = 0;
  std::vector<Item> ITEM;  // items earned in the plan
  QM_RECORD(ScheduleActive, ORDER, AD_REWARD_QTY, FINISH_COUNT, SUCCESS_COUNT, IS_ACTIVE_RETRY,
            END_STORY_INDEX, SEARCH_STORY_INDEX, DEATH_ENDING_STORY_INDEX,
            NORMAL_ENDING_STORY_INDEX, ITEM)
};

struct Stat : ScheduleStatData {
  int32_t TYPE = 0;  // StateTableData::kTYPE: 1 stat, 2 life stat
  QM_RECORD(Stat, INDEX, QTY, TYPE)
};

struct IndexData {
  int32_t INDEX = 0;
  QM_RECORD(IndexData, INDEX)
};

struct Tutorial {
  int32_t TYPE = 0;  // TutorialData::kTYPE
  QM_RECORD(Tutorial, TYPE)
};

// Server time of the last rewarded advert per place; packets send them as decimal text.
struct Ad {
  int64_t SCHEDULE_AD_ST = 0;
  int64_t LOBBY_AD_ST = 0;
  int64_t SHOP_AD_ST = 0;
  QM_RECORD(Ad, SCHEDULE_AD_ST, LOBBY_AD_ST, SHOP_AD_ST)
};

// An item log entry; TYPE travels as the member name of its kind (an offer-wall entry's
// as "Offerwall_" and the offer wall's name).
struct Log {
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (PurchaseCoin, 1), (RetryAd, 2), (LobbyAd, 3),
                       (ScheduleAd, 4), (ShopAd, 5), (Offerwall, 6))

  int32_t ITEM_CODE = 0;
  int32_t BEFORE_QTY = 0;
  int32_t AFTER_QTY = 0;
  int32_t QTY = 0;
  std::string TYPE;
  QM_RECORD(Log, ITEM_CODE, BEFORE_QTY, AFTER_QTY, QTY, TYPE)
};

struct MailLocalization {
  std::string LANGUAGE;  // language name
  std::string TITLE;
  std::string MESSAGE;
  std::string OPEN_URL;
  QM_RECORD(MailLocalization, LANGUAGE, TITLE, MESSAGE, OPEN_URL)
};

QM_ENUM_VALUES(kMAIL_TYPE, int32_t, (Expire, 2), (Event, 3), (Tutorial, 4))

struct Mail {
  int64_t STDT = 0;  // validity window in local-time milliseconds (Expire mails only)
  int64_t EDDT = 0;
  int64_t MAIL_ID = 0;
  int32_t TYPE = 0;       // kMAIL_TYPE
  int64_t OPEN_DT = 0;    // 0 = unread
  int64_t OBTAIN_DT = 0;  // 0 = reward not taken
  std::vector<MailLocalization> LOCALIZATION;
  std::vector<Item> REWARD;
  QM_RECORD(Mail, STDT, EDDT, MAIL_ID, TYPE, OPEN_DT, OBTAIN_DT, LOCALIZATION, REWARD)
};

// Daily performance counters; the server resets them each day.
struct DailyPerform {
  int32_t CONNECT_COUNT = 0;
  int32_t SCHEDULE_COUNT = 0;
  std::vector<Item> USE_ITEM;
  std::vector<IndexData> FINISH_PERFORM;  // daily performances claimed
  QM_RECORD(DailyPerform, CONNECT_COUNT, SCHEDULE_COUNT, USE_ITEM, FINISH_PERFORM)
};

struct Perform {
  DailyPerform DAILY_PERFORM;
  int32_t SCHEDULE_COUNT = 0;    // schedules started
  std::vector<IndexData> STORY;  // stories finished
  std::vector<Item> USE_ITEM;
  std::vector<Item> OBTAIN_ITEM;
  std::vector<IndexData> FINISH_PERFORM;  // total performances claimed
  int32_t EQUIP_TOOL_COUNT = 0;
  int32_t EQUIP_COSTUME_COUNT = 0;
  int32_t PURCHASE_COSTUME_COUNT = 0;
  int32_t NECESSITY_COUNT = 0;  // necessities used
  int32_t CONNECT_COUNT = 0;    // days attended
  QM_RECORD(Perform, DAILY_PERFORM, SCHEDULE_COUNT, STORY, USE_ITEM, OBTAIN_ITEM, FINISH_PERFORM,
            EQUIP_TOOL_COUNT, EQUIP_COSTUME_COUNT, PURCHASE_COSTUME_COUNT, NECESSITY_COUNT,
            CONNECT_COUNT)
};
