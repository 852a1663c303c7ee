/*
 * Answers story conditions by asking the data manager on each call. Nothing is cached, so answers
 * follow the live document.
 */
#include "data/store/UserStoryConditions.h"

#include "data/tables/TableManager.h"
#include "engine/util/Saturating.h"

// DATE 10 with FINISH_COUNT 2 gives day 12.
int32_t UserStoryConditions::Day() const {
  const UserData& user = m_Data.UserData();
  return engine::SaturatingAdd(user.DATE, user.SCHEDULE_ACTIVE.FINISH_COUNT);
}

// The ledger's change is added after GetUserStat has applied its cap, so the sum can pass the
// stat's maximum.
int32_t UserStoryConditions::Stat(int32_t index, bool isScheduleData) const {
  return engine::SaturatingAdd(m_Data.GetUserStat(index, true),
                               isScheduleData ? m_Data.Ledger().GetStatQty(index) : 0);
}

bool UserStoryConditions::IsStorySeen(int32_t storyIndex) const {
  return m_Data.GetUserIsStory(storyIndex);
}

int32_t UserStoryConditions::GroupScheduleCount(int32_t groupCode) const {
  return m_Data.GetUserGroupCodeScheduleCount(groupCode);
}

// Keeps plan order, and a group planned twice appears twice.
std::vector<int32_t> UserStoryConditions::PlanGroupCodes() const {
  std::vector<int32_t> groups;
  for (const ScheduleList& entry : m_Data.UserData().SCHEDULE_LIST) {
    // A plan entry naming no schedule row meets no group.
    if (const ScheduleData* row = TableManager::Instance()->GetScheduleData(entry.INDEX)) {
      groups.push_back(row->GROUP_CODE);
    }
  }
  return groups;
}
