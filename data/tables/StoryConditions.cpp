/*
 * Decides whether a story episode may play, reading progress only through StoryConditionSource.
 * The episode check combines the seen flag, the IF entries, the day window and the schedule plan,
 * and all of them must hold.
 */
#include <algorithm>

#include "data/tables/StorySeqTableData.h"

bool StoryDateRangeData::IsCondition(const StoryConditionSource& user) const {
  if (LEAST == 0 && MAX == 0) return true;
  const int32_t day = user.Day();
  // Both ends count: 5 to 10 accepts day 5 and day 10. A MAX of 0 beside a nonzero LEAST is a real
  // limit, not an open end.
  return LEAST <= day && day <= MAX;
}

bool StorySeqIfData::IsCondition(const StoryConditionSource& user, bool isScheduleData) const {
  switch (TYPE) {
    case kTYPE::Stat:
    case kTYPE::LifeStat:
      return user.Stat(INDEX, isScheduleData) >= QTY;
    case kTYPE::Story:
      return user.IsStorySeen(INDEX);
    case kTYPE::ScheduleCount:
      return user.GroupScheduleCount(INDEX) >= QTY;
    case kTYPE::Date:
      return user.Day() >= QTY;
  }
  // An entry whose TYPE matches no enumerator, such as the default 0, fails and so blocks its
  // story.
  return false;
}

bool StorySeqTableData::IsCondition(const StoryConditionSource& user, bool isScheduleData) const {
  if (!CONTINUITY && user.IsStorySeen(INDEX)) return false;
  for (const StorySeqIfData& entry : IF) {
    if (!entry.IsCondition(user, isScheduleData)) return false;
  }
  return DATE_RANGE.IsCondition(user) && IsMeetScheduleCondition(user);
}

bool StorySeqTableData::IsMeetScheduleCondition(const StoryConditionSource& user) const {
  if (MEET_SCHEDULE.empty()) return true;
  for (int32_t group : user.PlanGroupCodes()) {
    if (std::any_of(MEET_SCHEDULE.begin(), MEET_SCHEDULE.end(),
                    [group](const StoryMeetScheduleData& meet) { return meet.INDEX == group; })) {
      return true;
    }
  }
  // An empty plan also ends here, so a story that names schedule groups cannot play without a
  // plan.
  return false;
}
