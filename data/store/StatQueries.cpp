/*
 * Answers questions about the user's stats by joining the saved STATE list with the design tables.
 * GetUserStat is the shared base: the low-life check and the emotion choice both read values
 * through it. The queries leave STATE unchanged, while GetUserStatData adds a record when the stat
 * has none.
 */
#include <algorithm>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/store/RecordLookup.h"
#include "data/tables/TableManager.h"
#include "engine/util/Saturating.h"

namespace {

const TableManager& Tables() {
  return *TableManager::Instance();
}

}  // namespace

// Types other than STAT return the saved QTY, or 0 without a record, with neither bonus nor cap.
// For a STAT, a saved 95 with a costume bonus of 10 and a maximum of 100 gives 100.
int32_t DataManager::GetUserStat(int32_t statIndex, bool isAddCostumeStat) const {
  const Stat* record = FindIndex(m_UserData.STATE, statIndex);
  if (Tables().GetStatTypeData(statIndex) != StateTableData::kTYPE::STAT) {
    return record ? record->QTY : 0;
  }
  const int32_t bonus = isAddCostumeStat ? GetUserCostumeStat(statIndex) : 0;
  if (!record) return bonus;
  if (!isAddCostumeStat) return record->QTY;
  return std::min(engine::SaturatingAdd(record->QTY, bonus), Tables().GetMaxStat(statIndex));
}

int32_t DataManager::GetUserCostumeStat(int32_t statIndex) const {
  // A costume code the tables lack gives no bonus.
  const ItemTableData* costume = Tables().GetItemData(m_UserData.COSTUME.ITEM_CODE);
  if (!costume) return 0;
  const QtyData* entry = FindIndex(costume->STAT, statIndex);
  return entry ? entry->QTY : 0;
}

// The reference points into STATE, so don't hold it across a call that may add or remove records.
// On a new record only INDEX is set here.
Stat& DataManager::GetUserStatData(int32_t statIndex) {
  auto found = std::find_if(m_UserData.STATE.begin(), m_UserData.STATE.end(),
                            [statIndex](const Stat& stat) { return stat.INDEX == statIndex; });
  if (found != m_UserData.STATE.end()) return *found;
  Stat& added = m_UserData.STATE.emplace_back();
  added.INDEX = statIndex;
  return added;
}

// The pointers refer to the live records and go stale once STATE grows or is rebuilt.
std::vector<const Stat*> DataManager::GetUserStateTypeList(StateTableData::kTYPE type) const {
  std::vector<const Stat*> result;
  for (const Stat& stat : m_UserData.STATE) {
    if (stat.TYPE == static_cast<int32_t>(type)) result.push_back(&stat);
  }
  return result;
}

// A life stat exactly at the warning value counts as low. With no life stat records the answer is
// false.
bool DataManager::IsWarningLifeStat() const {
  const int32_t warning = Tables().GetValueData(Constants::kVALUE_WARNING_MIN_LIFE_STAT);
  return std::any_of(m_UserData.STATE.begin(), m_UserData.STATE.end(), [&](const Stat& stat) {
    return stat.TYPE == static_cast<int32_t>(StateTableData::kTYPE::LIFE_STAT) &&
           GetUserStat(stat.INDEX, true) <= warning;
  });
}

// With a maximum of 100, -5 gives 0 and 130 gives 100.
int32_t DataManager::GetStatAfterQty(int32_t statIndex, int32_t value) const {
  if (value < 0) return 0;
  return std::min(value, Tables().GetMaxStat(statIndex));
}

namespace {

int32_t SumOfStats(const DataManager& data, const std::vector<QtyData>& entries) {
  int32_t sum = 0;
  for (const QtyData& entry : entries) {
    sum = engine::SaturatingAdd(sum, data.GetUserStat(entry.INDEX, true));
  }
  return sum;
}

// Compare holds when the target sum is below QTY. Otherwise the target must exceed the base sum
// times QTY: base 50 and QTY 2 need at least 101.
bool IsEmotionCandidate(const DataManager& data, const EmotionData& row) {
  const int32_t target = SumOfStats(data, row.TARGET);
  if (row.TYPE == EmotionData::kTYPE::Compare) return target < row.QTY;
  // Both factors are 32-bit, so the product is exact in 64 bits.
  return static_cast<int64_t>(SumOfStats(data, row.BASE)) * row.QTY < target;
}

}  // namespace

// Among matching rows the lowest ORDER wins, and the earlier row on a tie. If none match, the
// highest ORDER is used, and the later row on a tie. An empty table gives 0.
int32_t DataManager::GetUserEmotion() const {
  const std::vector<EmotionData>& rows = Tables().GetEmotionDataList();
  const EmotionData* chosen = nullptr;
  for (const EmotionData& row : rows) {
    if (IsEmotionCandidate(*this, row) && (!chosen || row.ORDER < chosen->ORDER)) chosen = &row;
  }
  if (!chosen) {
    for (const EmotionData& row : rows) {
      if (!chosen || row.ORDER >= chosen->ORDER) chosen = &row;
    }
  }
  return chosen ? chosen->INDEX : 0;
}
