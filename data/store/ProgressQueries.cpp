/*
 * Answers questions about stories, schedules, tutorials and adverts from the live document, and
 * hands out the registered schedule ledger or an empty one. Unsaved changes in that ledger are not
 * part of the counts given here.
 */
#include <algorithm>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/store/RecordLookup.h"
#include "data/tables/TableManager.h"
#include "engine/util/Saturating.h"

const ScheduleLedger& DataManager::Ledger() const {
  // One static instance, so the returned reference stays valid after the call.
  static const EmptyScheduleLedger kNothingUnsaved;
  return m_ScheduleLedger ? *m_ScheduleLedger : kNothingUnsaved;
}

bool DataManager::GetUserIsStory(int32_t storyIndex) const {
  return HasIndex(m_UserData.STORY, storyIndex);
}

int32_t DataManager::GetUserGroupCodeScheduleCount(int32_t groupCode) const {
  int32_t sum = 0;
  for (const Schedule& schedule : m_UserData.SCHEDULE) {
    // Several schedules can share a group, hence a sum, held at the int32_t limit.
    if (schedule.GROUP_CODE == groupCode) sum = engine::SaturatingAdd(sum, schedule.COUNT);
  }
  return sum;
}

int32_t DataManager::GetUserScheduleCount(int32_t scheduleIndex) const {
  const Schedule* schedule = FindIndex(m_UserData.SCHEDULE, scheduleIndex);
  return schedule ? schedule->COUNT : 0;
}

int32_t DataManager::GetUserScheduleActiveIndex() const {
  const std::vector<ScheduleList>& plan = m_UserData.SCHEDULE_LIST;
  const int32_t position = m_UserData.SCHEDULE_ACTIVE.ORDER;
  // A plan of three entries accepts positions 0 to 2. The finished mark -1 also ends up here.
  if (position < 0 || static_cast<size_t>(position) >= plan.size()) return Constants::kEMPTY_CODE;
  return plan[static_cast<size_t>(position)].INDEX;
}

bool DataManager::GetUserIsFinishSchedule() const {
  return m_UserData.SCHEDULE_ACTIVE.ORDER == -1;
}

bool DataManager::IsScheduleCondition(int32_t value, int32_t threshold) {
  // A negative value meets any threshold: against 5, both 5 and -1 pass while 4 fails.
  return value >= threshold || value < 0;
}

bool DataManager::GetUserIsFinishTutorial(int32_t tutorialType) const {
  return std::any_of(m_UserData.TUTORIAL.begin(), m_UserData.TUTORIAL.end(),
                     [tutorialType](const Tutorial& done) { return done.TYPE == tutorialType; });
}

bool DataManager::GetUserIsScheduleAd(float pastSec) const {
  // The comparison is strict, so the cooldown is over once pastSec equals the wait time.
  return pastSec < static_cast<float>(TableManager::Instance()->GetValueData(
                       Constants::kVALUE_SCHEDULE_AD_WAIT_TIME));
}

bool DataManager::GetUserIsAd() const {
  const std::vector<AdData>& days = TableManager::Instance()->AdDataList();
  return std::any_of(days.begin(), days.end(),
                     [this](const AdData& day) { return day.DATE == m_UserData.DATE; });
}
