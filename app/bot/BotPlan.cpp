#include "app/bot/BotPlan.h"

#include <algorithm>
#include <map>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/ScheduleData.h"
#include "data/tables/TableManager.h"

namespace {

constexpr int32_t kTABS = 4;

int32_t LifeStatChange(const ScheduleData& row) {
  int32_t change = 0;
  for (const ScheduleStatData& stat : row.LIFE_STAT) change += stat.QTY;
  return change;
}

// The life stat the row changes least well: a row that starves one stat is no rest.
int32_t WorstLifeStatChange(const ScheduleData& row) {
  int32_t worst = 0;
  for (const ScheduleStatData& stat : row.LIFE_STAT) worst = std::min(worst, stat.QTY);
  return worst;
}

}  // namespace

std::vector<const ScheduleData*> ChooseBotPlan(BotGoal goal) {
  std::vector<const ScheduleData*> rows;
  for (int32_t tab = 1; tab <= kTABS; ++tab) {
    for (const ScheduleData* row : TableManager::Instance()->GetScheduleListData(tab))
      rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), [goal](const ScheduleData* a, const ScheduleData* b) {
    if (goal == BotGoal::Death) return LifeStatChange(*a) < LifeStatChange(*b);
    if (WorstLifeStatChange(*a) != WorstLifeStatChange(*b))
      return WorstLifeStatChange(*a) > WorstLifeStatChange(*b);
    return LifeStatChange(*a) > LifeStatChange(*b);
  });
  // Each schedule is paid on each of its three days.
  std::map<int32_t, int32_t> held;
  std::vector<const ScheduleData*> plan;
  const DataManager& data = *DataManager::Instance();
  while (plan.size() < Constants::kSCHEDULE_ACTIVE_GROUP_COUNT) {
    const ScheduleData* chosen = nullptr;
    for (const ScheduleData* row : rows) {
      const int32_t code = row->PAY.ITEM_CODE;
      if (code != 0 && !held.count(code)) held[code] = data.GetUserItemCount(code);
      const int32_t price = row->PAY.QTY * Constants::kSCHEDULE_ACTIVE_GROUP_COUNT;
      if (code == 0 || held[code] >= price) {
        chosen = row;
        if (code != 0) held[code] -= price;
        break;
      }
    }
    if (!chosen) break;
    plan.push_back(chosen);
  }
  return plan;
}
