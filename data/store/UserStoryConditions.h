#pragma once

#include "data/store/DataManager.h"
#include "data/tables/StoryConditionSource.h"

// The story conditions read from the live user document, with the running schedule's
// unsaved stat changes where asked for.
class UserStoryConditions final : public StoryConditionSource {
 public:
  explicit UserStoryConditions(const DataManager& data) : m_Data(data) {}

  int32_t Day() const override;
  int32_t Stat(int32_t index, bool isScheduleData) const override;
  bool IsStorySeen(int32_t storyIndex) const override;
  int32_t GroupScheduleCount(int32_t groupCode) const override;
  std::vector<int32_t> PlanGroupCodes() const override;

 private:
  const DataManager& m_Data;
};
