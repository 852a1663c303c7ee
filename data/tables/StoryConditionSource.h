#pragma once

#include <cstdint>
#include <vector>

// What the story conditions read of the player's progress: the user-data queries, with the
// running schedule's unsaved changes where asked for.
class StoryConditionSource {
 public:
  virtual ~StoryConditionSource() = default;

  // The user's DATE plus the days finished in the running schedule.
  virtual int32_t Day() const = 0;
  // The stat with the costume bonus, plus the running schedule's unsaved change of it when
  // isScheduleData.
  virtual int32_t Stat(int32_t index, bool isScheduleData) const = 0;
  virtual bool IsStorySeen(int32_t storyIndex) const = 0;
  // Days played in all schedules of the group.
  virtual int32_t GroupScheduleCount(int32_t groupCode) const = 0;
  // GROUP_CODE of each schedule of the plan, in plan order (none for an empty plan).
  virtual std::vector<int32_t> PlanGroupCodes() const = 0;
};
