/*
 * Works out one schedule day from its table row and books the outcome into the manager's unsaved
 * ledger. CheckPay compares the day's price with the saved items plus what earlier days booked,
 * CheckSuccess decides the outcome, and UpdateResult turns it into ledger entries and a list of
 * changes for the screen. UpdateEvent comes last, because its death test reads the ledger that
 * UpdateResult has just filled. Its findings stay in the object for the caller to read.
 */
#include "screens/schedule/ScheduleDayRules.h"

#include <algorithm>
#include <string>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"
#include "engine/core/Log.h"
#include "framework/util/UtilManager.h"
#include "screens/schedule/ScheduleManager.h"

namespace {

constexpr int32_t kCOIN = static_cast<int32_t>(kITEM::Coin);
constexpr int32_t kSEARCH_TAB = 3;

DataManager& Data() {
  return *DataManager::Instance();
}
const TableManager& Tables() {
  return *TableManager::Instance();
}

}  // namespace

// The row is copied, so the day keeps its data when the manager reloads or clears its cached row.
// The manager is held by reference and must outlive this object.
ScheduleDayRules::ScheduleDayRules(const ScheduleData& row, ScheduleManager& manager)
    : m_ScheduleData(row), m_Manager(manager) {}

bool ScheduleDayRules::CheckPay() {
  const PayData& pay = m_ScheduleData.PAY;
  const int32_t owned = Data().GetUserItemCount(pay.ITEM_CODE);
  const int32_t net = m_Manager.GetItemQty(pay.ITEM_CODE);
  // The ledger's net falls as days are paid. With 100 owned, a pay of 40 and no rewards, day two
  // sees 100 - 40 = 60 and passes, while day three sees 20 and lacks pay.
  const bool isLackCoin = owned + net < pay.QTY;
  m_Manager.IsLackCoin(isLackCoin);
  return !isLackCoin;
}

// The flag of GetUserStat tells the two kinds of stat apart: false for life stats, as in
// ScheduleManager::IsDeath, true for the others. Unlike there, the ledger is not added, so changes
// booked by earlier days do not count yet. An unknown condition is never met and leaves the day to
// the roll.
bool ScheduleDayRules::IsConditionMet() const {
  const ConditionData& condition = m_ScheduleData.SUCCESS_CONDITION;
  switch (condition.MAIN) {
    case static_cast<int32_t>(kSCHEDULE_CONDITION_MAIN::LIFE_STAT):
      return Data().GetUserStat(condition.SUB, false) >= condition.QTY;
    case static_cast<int32_t>(kSCHEDULE_CONDITION_MAIN::STAT):
      return Data().GetUserStat(condition.SUB, true) >= condition.QTY;
    case static_cast<int32_t>(kSCHEDULE_CONDITION_MAIN::COUNT):
      // The threshold of a count is SUB, unlike the plan screen's unlock condition.
      return Data().GetUserGroupCodeScheduleCount(m_ScheduleData.GROUP_CODE) >= condition.SUB;
    default:
      return false;
  }
}

bool ScheduleDayRules::CheckSuccess() const {
  // A met condition returns before the roll, so no random number is drawn for it.
  if (IsConditionMet()) return true;
  return Quillmark::UtilManager::Instance()->CheckRandom(0, 100, m_ScheduleData.SUCCESS_PROB);
}

// Pay and stats are booked for a failed day too. A success also raises the count that
// EndStoryIndex reads, and pays the reward.
ScheduleDayResult ScheduleDayRules::UpdateResult(bool isSuccess) {
  ScheduleDayResult result;
  m_Manager.AddPay(m_ScheduleData.PAY.ITEM_CODE, m_ScheduleData.PAY.QTY);
  for (const ScheduleStatData& stat : m_ScheduleData.STAT) {
    m_Manager.AddStat(stat.INDEX, stat.QTY);
    result.barChanges.push_back(stat);
  }
  if (isSuccess) {
    m_Manager.SuccessCount(m_Manager.SuccessCount() + 1);
    PayReward(result);
  }
  BookLifeStats(isSuccess, result);
  return result;
}

void ScheduleDayRules::PayReward(ScheduleDayResult& result) {
  const Item& reward = m_ScheduleData.REWARD;
  if (reward.ITEM_CODE == 0) return;
  // Coins are booked directly; any other code is taken as a box to draw from, not as an item to
  // hand out.
  if (reward.ITEM_CODE == kCOIN) {
    m_Manager.AddReward(kCOIN, reward.QTY);
    return;
  }
  PayBoxReward(reward.ITEM_CODE, result);
}

void ScheduleDayRules::PayBoxReward(int32_t boxItemCode, ScheduleDayResult& result) {
  const std::optional<RewardData> prize = Tables().GetRandomBoxReward(boxItemCode);
  if (!prize) {
    engine::Log::Warning("schedule: box " + std::to_string(boxItemCode) + " gives no prize");
    return;
  }
  if (prize->INDEX == kCOIN) {
    m_Manager.AddReward(kCOIN, prize->QTY);
    return;
  }
  // Tested before the type lookup and the booking, so a box cannot bring an item without a table
  // row into the ledger.
  if (!Tables().GetItemData(prize->INDEX)) {
    engine::Log::Warning("schedule: box " + std::to_string(boxItemCode) + " names item " +
                         std::to_string(prize->INDEX) + " the tables lack");
    return;
  }
  // Ownership is judged on saved items only: the same new item drawn twice before a save
  // is paid twice.
  if (Data().HasItemQty(prize->INDEX, 1, false)) {
    // An owned prize is not booked again: a costume or tool becomes a fixed amount of coins from
    // the value table, and other types pay nothing.
    const ItemTableData::kTYPE type = Tables().GetItemTypeData(prize->INDEX);
    if (type == ItemTableData::kTYPE::Costume || type == ItemTableData::kTYPE::Tool) {
      m_Manager.AddReward(kCOIN,
                          Tables().GetValueData(Constants::kVALUE_RANDOM_BOX_REWARD_COIN_QTY));
    }
    return;
  }
  // A new item goes to the ledger to be saved and to the result to be shown; coins go to the
  // ledger only.
  m_Manager.AddReward(prize->INDEX, prize->QTY);
  result.newItems.push_back(Item{.ITEM_CODE = prize->INDEX, .QTY = prize->QTY});
}

void ScheduleDayRules::BookLifeStats(bool isSuccess, ScheduleDayResult& result) {
  std::vector<ScheduleStatData> deltas;
  // Changes of the same life stat are summed first, so the tool counts once against the day's
  // total and each bar gets a single change.
  auto add = [&deltas](int32_t index, int32_t qty) {
    auto found = std::find_if(deltas.begin(), deltas.end(), [index](const ScheduleStatData& entry) {
      return entry.INDEX == index;
    });
    if (found == deltas.end()) {
      deltas.push_back(ScheduleStatData{.INDEX = index, .QTY = qty});
    } else {
      found->QTY += qty;
    }
  };
  for (const ScheduleStatData& lifeStat : m_ScheduleData.LIFE_STAT)
    add(lifeStat.INDEX, lifeStat.QTY);
  if (!isSuccess) {
    for (const QtyData& loss : m_ScheduleData.FAIL_LIFE_STAT) add(loss.INDEX, loss.QTY);
  }
  const Item& tool = Data().UserData().TOOL;
  const ItemTableData* toolRow =
      tool.ITEM_CODE != 0 ? Tables().GetItemData(tool.ITEM_CODE) : nullptr;
  // With a loss of 8, a tool worth 3 leaves min(-8 + 3, 0) = -5, and one worth 10 leaves min(2, 0)
  // = 0. Gains are booked unchanged.
  for (ScheduleStatData& delta : deltas) {
    // A tool can cancel a loss but never turn it into a gain.
    if (delta.QTY < 0 && toolRow)
      delta.QTY = std::min(delta.QTY + toolRow->GetLifeStat(delta.INDEX), 0);
    m_Manager.AddStat(delta.INDEX, delta.QTY);
    result.barChanges.push_back(delta);
  }
}

int32_t ScheduleDayRules::CheckSearchEvent() const {
  if (m_ScheduleData.TAB != kSEARCH_TAB) return Constants::kEMPTY_CODE;
  return Tables().GetStoryIndexWithType(StorySeqTableData::kTYPE::Search, true);
}

bool ScheduleDayRules::UpdateEvent() {
  if (m_Manager.FinishCount() >= Constants::kSCHEDULE_ACTIVE_GROUP_COUNT) {
    m_SearchStoryIndex = CheckSearchEvent();
  }
  // Tested even when a search story was found, so both can hold at the end of the same day.
  m_IsDeath = m_Manager.IsDeath();
  return m_SearchStoryIndex != Constants::kEMPTY_CODE || m_IsDeath;
}
