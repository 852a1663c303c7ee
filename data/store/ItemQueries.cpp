/*
 * Answers item questions from the user document's ITEM list and from the current plan's own item
 * list, going through FindItem and ItemQty for lookups by code.
 */
#include "data/store/DataManager.h"
#include "data/store/RecordLookup.h"
#include "data/tables/GameCodes.h"

int32_t DataManager::GetUserItemCount(int32_t itemCode) const {
  return ItemQty(m_UserData.ITEM, itemCode);
}

int64_t DataManager::GetUserItemDT(int32_t itemCode) const {
  const Item* item = FindItem(m_UserData.ITEM, itemCode);
  return item ? item->DT : 0;
}

std::vector<const Item*> DataManager::GetUserItemTypeList(ItemTableData::kTYPE type) const {
  std::vector<const Item*> result;
  for (const Item& item : m_UserData.ITEM) {
    // The pointers lead into the live list, so they must not be kept across a merge, which may
    // move or erase records.
    if (item.TYPE == static_cast<int32_t>(type) && item.QTY > 0) result.push_back(&item);
  }
  return result;
}

bool DataManager::HasItemQty(int32_t itemCode, int32_t qty, bool isShowStore) {
  // Code 0 counts as 0 owned, so it passes only when qty is 0 or less.
  if (GetUserItemCount(itemCode) >= qty) return true;
  if (isShowStore) {
    OnShowStore.Raise(itemCode == static_cast<int32_t>(kITEM::Dia) ? kSHOP_TYPE::Dia
                                                                   : kSHOP_TYPE::Coin);
  }
  return false;
}

bool DataManager::GetUserIsReward(int32_t itemCode) const {
  const Item* item = FindItem(m_UserData.ITEM, itemCode);
  // REWARD_DT 0 marks a reward not yet taken; an item without a record answers true as well.
  return !item || item->REWARD_DT == 0;
}

bool DataManager::GetUserIsGalleryReward() const {
  for (const Item& item : m_UserData.ITEM) {
    if (item.TYPE == static_cast<int32_t>(ItemTableData::kTYPE::Gallery) && item.REWARD_DT == 0) {
      return true;
    }
  }
  return false;
}

int32_t DataManager::GetUserScheduleRewardCount(int32_t itemCode) const {
  return ItemQty(m_UserData.SCHEDULE_ACTIVE.ITEM, itemCode);
}
