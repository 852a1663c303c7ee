#include "screens/schedule/ScheduleManager.h"

#include <algorithm>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"

namespace {

template <typename Entry>
Entry* FindEntry(std::vector<Entry>& list, int32_t key, int32_t Entry::*field) {
  auto found = std::find_if(list.begin(), list.end(),
                            [&](const Entry& entry) { return entry.*field == key; });
  return found == list.end() ? nullptr : &*found;
}

int32_t ItemQty(const std::vector<Item>& list, int32_t itemCode) {
  for (const Item& item : list) {
    if (item.ITEM_CODE == itemCode) return item.QTY;
  }
  return 0;
}

}  // namespace

void ScheduleManager::Awake() {
  DataManager::Instance()->SetScheduleLedger(this);
}

void ScheduleManager::OnDestroy() {
  if (DataManager::HasInstance()) DataManager::Instance()->SetScheduleLedger(nullptr);
}

void ScheduleManager::DisposeObject() {
  if (DataManager::HasInstance()) DataManager::Instance()->SetScheduleLedger(nullptr);
  SingletonGameObject::DisposeObject();
}

void ScheduleManager::Clear() {
  m_ListOfStat.clear();
  m_ListOfReward.clear();
  m_ListOfPay.clear();
  m_IsFinish = false;
  m_SuccessCount = 0;
  m_IsLackCoin = false;
  m_FinishCount = 0;
  m_ScheduleData.reset();
}

void ScheduleManager::AddStat(int32_t index, int32_t qty) {
  if (ScheduleStatData* entry = FindEntry(m_ListOfStat, index, &ScheduleStatData::INDEX)) {
    entry->QTY += qty;
    return;
  }
  m_ListOfStat.push_back(ScheduleStatData{.INDEX = index, .QTY = qty});
}

void ScheduleManager::AddReward(int32_t itemCode, int32_t qty) {
  if (itemCode == 0) return;
  if (Item* entry = FindEntry(m_ListOfReward, itemCode, &Item::ITEM_CODE)) {
    entry->QTY += qty;
    return;
  }
  m_ListOfReward.push_back(Item{.ITEM_CODE = itemCode, .QTY = qty});
}

void ScheduleManager::AddPay(int32_t itemCode, int32_t qty) {
  if (itemCode == 0) return;
  if (Item* entry = FindEntry(m_ListOfPay, itemCode, &Item::ITEM_CODE)) {
    entry->QTY -= qty;
    return;
  }
  m_ListOfPay.push_back(Item{.ITEM_CODE = itemCode, .QTY = -qty});
}

int32_t ScheduleManager::GetStatQty(int32_t index) const {
  for (const ScheduleStatData& stat : m_ListOfStat) {
    if (stat.INDEX == index) return stat.QTY;
  }
  return 0;
}

int32_t ScheduleManager::GetItemQty(int32_t itemCode) const {
  if (m_IsFinish) return 0;
  return ItemQty(m_ListOfReward, itemCode) + ItemQty(m_ListOfPay, itemCode);
}

std::vector<Item> ScheduleManager::ItemDataList() const {
  std::vector<Item> merged;
  for (const std::vector<Item>* side : {&m_ListOfReward, &m_ListOfPay}) {
    for (const Item& item : *side) {
      if (Item* entry = FindEntry(merged, item.ITEM_CODE, &Item::ITEM_CODE)) {
        entry->QTY += item.QTY;
      } else {
        merged.push_back(Item{.ITEM_CODE = item.ITEM_CODE, .QTY = item.QTY});
      }
    }
  }
  return merged;
}

const ScheduleData* ScheduleManager::CurrentScheduleData() {
  if (!m_ScheduleData) ReloadScheduleData();
  return m_ScheduleData ? &*m_ScheduleData : nullptr;
}

void ScheduleManager::ReloadScheduleData() {
  const ScheduleData* row = TableManager::Instance()->GetScheduleData(
      DataManager::Instance()->GetUserScheduleActiveIndex());
  if (row) {
    m_ScheduleData = *row;
  } else {
    m_ScheduleData.reset();
  }
}

int32_t ScheduleManager::EndStoryIndex() const {
  const ScheduleStoryData story =
      m_ScheduleData ? m_ScheduleData->SCHEDULE_STORY : ScheduleStoryData{};
  if (m_SuccessCount == Constants::kSCHEDULE_ACTIVE_GROUP_COUNT) return story.END_STORY2;
  if (m_IsLackCoin) return story.END_STORY3;
  return story.END_STORY1;
}

bool ScheduleManager::IsDeath() const {
  const DataManager& data = *DataManager::Instance();
  for (kLIFE_STAT_TYPE lifeStat : {kLIFE_STAT_TYPE::Health, kLIFE_STAT_TYPE::Food,
                                   kLIFE_STAT_TYPE::Water, kLIFE_STAT_TYPE::Cold}) {
    const auto index = static_cast<int32_t>(lifeStat);
    if (data.GetUserStat(index, false) + GetStatQty(index) <= 0) return true;
  }
  return false;
}

// The start story and the day-play screen follow from here once the story manager and
// the day-play screen are in place; until then a plan start loads the row it will play.
void ScheduleManager::PlaySchedule() {
  ReloadScheduleData();
}
