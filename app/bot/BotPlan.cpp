#include "app/bot/BotPlan.h"

#include <algorithm>
#include <limits>
#include <map>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/GameCodes.h"
#include "data/tables/ScheduleData.h"
#include "data/tables/TableManager.h"
#include "engine/util/Enum.h"

namespace {

constexpr int32_t kTABS = 4;
constexpr int32_t kDAYS = Constants::kSCHEDULE_ACTIVE_GROUP_COUNT;
// The normal goal keeps every life stat above this, counting each planned day as failed.
constexpr int32_t kSAFE_LIFE_STAT = 20;

using LifeStats = std::map<int32_t, int32_t>;

int32_t LifeStatChange(const ScheduleData& row) {
  int32_t change = 0;
  for (const ScheduleStatData& stat : row.LIFE_STAT) change += stat.QTY;
  return change;
}

// The life stats after the row's three days, each day failed, within the stats' range.
LifeStats AfterWorstDays(LifeStats stats, const ScheduleData& row) {
  for (const ScheduleStatData& stat : row.LIFE_STAT) stats[stat.INDEX] += stat.QTY * kDAYS;
  for (const QtyData& stat : row.FAIL_LIFE_STAT) stats[stat.INDEX] += stat.QTY * kDAYS;
  for (auto& [index, value] : stats)
    value = std::clamp(value, 0, TableManager::Instance()->GetMaxStat(index));
  return stats;
}

int32_t Lowest(const LifeStats& stats) {
  int32_t lowest = std::numeric_limits<int32_t>::max();
  for (const auto& [index, value] : stats) lowest = std::min(lowest, value);
  return lowest;
}

// Coins a successful day brings after its pay.
int32_t CoinsPerDay(const ScheduleData& row) {
  const auto coin = static_cast<int32_t>(kITEM::Coin);
  return (row.REWARD.ITEM_CODE == coin ? row.REWARD.QTY : 0) -
         (row.PAY.ITEM_CODE == coin ? row.PAY.QTY : 0);
}

LifeStats UserLifeStats() {
  LifeStats stats;
  for (kLIFE_STAT_TYPE type : engine::EnumValues<kLIFE_STAT_TYPE>()) {
    const auto index = static_cast<int32_t>(type);
    stats[index] = DataManager::Instance()->GetUserStat(index, false);
  }
  return stats;
}

// Normal: the best-paid row that keeps every life stat safe; when none does, the row that
// leaves the lowest life stat highest (a rest when health runs low). Necessities bought
// before the plan cover food and water.
const ScheduleData* ChooseNormal(const std::vector<const ScheduleData*>& payable,
                                 LifeStats& projected) {
  const ScheduleData* best = nullptr;
  for (const ScheduleData* row : payable) {
    if (Lowest(AfterWorstDays(projected, *row)) <= kSAFE_LIFE_STAT) continue;
    if (!best || CoinsPerDay(*row) > CoinsPerDay(*best) ||
        (CoinsPerDay(*row) == CoinsPerDay(*best) && LifeStatChange(*row) > LifeStatChange(*best)))
      best = row;
  }
  if (!best) {
    for (const ScheduleData* row : payable) {
      if (!best ||
          Lowest(AfterWorstDays(projected, *row)) > Lowest(AfterWorstDays(projected, *best)))
        best = row;
    }
  }
  if (best) projected = AfterWorstDays(projected, *best);
  return best;
}

// Death: the row that drains the life stats most.
const ScheduleData* ChooseDeath(const std::vector<const ScheduleData*>& payable) {
  const ScheduleData* worst = nullptr;
  for (const ScheduleData* row : payable) {
    if (!worst || LifeStatChange(*row) < LifeStatChange(*worst)) worst = row;
  }
  return worst;
}

}  // namespace

std::vector<const ScheduleData*> ChooseBotPlan(BotGoal goal) {
  std::vector<const ScheduleData*> rows;
  for (int32_t tab = 1; tab <= kTABS; ++tab) {
    for (const ScheduleData* row : TableManager::Instance()->GetScheduleListData(tab))
      rows.push_back(row);
  }
  // Each schedule is paid on each of its three days.
  std::map<int32_t, int32_t> held;
  const DataManager& data = *DataManager::Instance();
  LifeStats projected = UserLifeStats();
  std::vector<const ScheduleData*> plan;
  while (plan.size() < Constants::kSCHEDULE_ACTIVE_GROUP_COUNT) {
    std::vector<const ScheduleData*> payable;
    for (const ScheduleData* row : rows) {
      const int32_t code = row->PAY.ITEM_CODE;
      if (code != 0 && !held.count(code)) held[code] = data.GetUserItemCount(code);
      if (code == 0 || held[code] >= row->PAY.QTY * kDAYS) payable.push_back(row);
    }
    const ScheduleData* chosen =
        goal == BotGoal::Death ? ChooseDeath(payable) : ChooseNormal(payable, projected);
    if (!chosen) break;
    if (chosen->PAY.ITEM_CODE != 0) held[chosen->PAY.ITEM_CODE] -= chosen->PAY.QTY * kDAYS;
    plan.push_back(chosen);
  }
  return plan;
}
