/*
 * Answers the plain lookups on the loaded tables by linear search, without touching the player's
 * progress. Single-row lookups go through FindByIndex and FindRow, list lookups through
 * FilterRows. The pointers and references handed out refer to rows inside the TableManager lists,
 * so they last only as long as those lists are not reloaded.
 */
#include <algorithm>
#include <string>

#include "data/tables/TableManager.h"
#include "engine/core/Log.h"

namespace {

// The first row whose key matches; none when no row does.
template <typename T, typename Key>
const T* FindRow(const std::vector<T>& rows, Key key) {
  // With duplicate keys the earliest row wins and later ones stay hidden from single-row lookups.
  auto found = std::find_if(rows.begin(), rows.end(), key);
  return found == rows.end() ? nullptr : &*found;
}

template <typename T>
const T* FindByIndex(const std::vector<T>& rows, int32_t index) {
  // Works for any row type that has an INDEX member; TutorialData has none and is reached by TYPE
  // instead.
  return FindRow(rows, [index](const T& row) { return row.INDEX == index; });
}

// The rows that match, in row order.
template <typename T, typename Key>
std::vector<const T*> FilterRows(const std::vector<T>& rows, Key key) {
  // Holds pointers to the table's own rows, not copies, so the caller must not delete them. No
  // match gives an empty vector.
  std::vector<const T*> result;
  for (const T& row : rows) {
    if (key(row)) result.push_back(&row);
  }
  return result;
}

}  // namespace

int32_t TableManager::GetValueData(int32_t key) const {
  const ValueData* row = FindByIndex(m_ListOfValueData, key);
  // A stored VALUE of 0 and a missing row look the same to the caller.
  return row ? row->VALUE : 0;
}

const ScheduleData* TableManager::GetScheduleData(int32_t index) const {
  return FindByIndex(m_ListOfScheduleData, index);
}

const ShopData* TableManager::GetShopData(int32_t itemCode) const {
  return FindByIndex(m_ListOfShopData, itemCode);
}

std::vector<const ShopData*> TableManager::GetShopTypeListData(kSHOP_TYPE type) const {
  // ShopData keeps TYPE as a plain int32_t, so the enum is cast before comparing.
  return FilterRows(m_ListOfShopData,
                    [type](const ShopData& row) { return row.TYPE == static_cast<int32_t>(type); });
}

int32_t TableManager::GetDefaultStat(int32_t statIndex) const {
  const StateTableData* row = FindByIndex(m_ListOfStateData, statIndex);
  return row ? row->STATE.DEFAULT : 0;
}

int32_t TableManager::GetMaxStat(int32_t statIndex) const {
  const StateTableData* row = FindByIndex(m_ListOfStateData, statIndex);
  // An unknown stat reports a ceiling of 0, so code that clamps to this value would hold such a
  // stat at 0.
  return row ? row->STATE.MAX : 0;
}

StateTableData::kTYPE TableManager::GetStatTypeData(int32_t statIndex) const {
  const StateTableData* row = FindByIndex(m_ListOfStateData, statIndex);
  return row ? row->TYPE : StateTableData::kTYPE::None;
}

std::vector<const StateTableData*> TableManager::GetStateTypeDataList(
    StateTableData::kTYPE type) const {
  return FilterRows(m_ListOfStateData,
                    [type](const StateTableData& row) { return row.TYPE == type; });
}

ItemTableData::kTYPE TableManager::GetItemTypeData(int32_t itemCode) const {
  const ItemTableData* row = GetItemData(itemCode);
  // The empty braces give the enum's zero value, whether or not an enumerator has that number.
  return row ? row->TYPE : ItemTableData::kTYPE{};
}

const ItemTableData* TableManager::GetItemData(int32_t itemCode) const {
  return FindByIndex(m_ListOfItemData, itemCode);
}

std::vector<const ItemTableData*> TableManager::GetTypeItemListData(
    ItemTableData::kTYPE type) const {
  return FilterRows(m_ListOfItemData,
                    [type](const ItemTableData& row) { return row.TYPE == type; });
}

bool TableManager::GetIsInitItem(int32_t itemCode) const {
  const ItemTableData* row = GetItemData(itemCode);
  return row && row->IS_INIT;
}

std::vector<const TutorialData*> TableManager::GetTypeTutorialListData(int32_t tutorialType) const {
  return FilterRows(m_ListOfTutorialData,
                    [tutorialType](const TutorialData& row) { return row.TYPE == tutorialType; });
}

const StorySeqTableData* TableManager::GetStorySeqData(int32_t index) const {
  return FindByIndex(m_ListOfStorySeqData, index);
}

const std::vector<RewardData>* TableManager::GetStorySeqRewardData(int32_t index) const {
  const StorySeqTableData* row = GetStorySeqData(index);
  // Null means there is no such story; a story without rewards gives a pointer to an empty list.
  return row ? &row->REWARD : nullptr;
}

const PerformData* TableManager::GetPerformData(int32_t index) const {
  return FindByIndex(m_ListOfPerformData, index);
}

const std::vector<PerformIfData>& TableManager::GetPerformIfDataList(int32_t index) const {
  // Static, because the method returns a reference: a local vector would be destroyed on return
  // and leave the caller with a dangling one.
  static const std::vector<PerformIfData> kNoConditions;
  const PerformData* row = GetPerformData(index);
  if (!row) {
    engine::Log::Warning("tables: no PERFORM row " + std::to_string(index));
    return kNoConditions;
  }
  return row->IF;
}
