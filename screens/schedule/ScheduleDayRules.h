#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/ScheduleData.h"
#include "data/user/Item.h"

class ScheduleManager;

// What one day's result hands to the day-play screen.
struct ScheduleDayResult {
  // The day's change of each bar, stats first, then life stats in row order.
  std::vector<ScheduleStatData> barChanges;
  // New items drawn from a random box, shown as reward slots.
  std::vector<Item> newItems;
};

// The rules of a schedule day, played by the day-play screen for the running schedule:
// the pay check, the success roll, the day's result booked into the ledger and the
// end-of-day tests. Rolls and box draws use the engine's shared random.
class ScheduleDayRules {
 public:
  ScheduleDayRules(const ScheduleData& row, ScheduleManager& manager);

  // Whether owned plus unsaved pay covers this day; sets the manager's IsLackCoin.
  bool CheckPay();
  // The success check: the condition on saved values, else the roll.
  bool CheckSuccess() const;
  // Books the day into the ledger (pay, stats, life stats, reward on success).
  ScheduleDayResult UpdateResult(bool isSuccess);
  // The search story the third day of a Search schedule meets; kEMPTY_CODE for none.
  int32_t CheckSearchEvent() const;
  // Runs the end-of-day tests after the day's FinishCount was counted; true when the
  // schedule ends now (a search story was found or the survivor died).
  bool UpdateEvent();

  const ScheduleData& Row() const { return m_ScheduleData; }
  bool IsDeath() const { return m_IsDeath; }
  int32_t SearchStoryIndex() const { return m_SearchStoryIndex; }

 private:
  bool IsConditionMet() const;
  void PayReward(ScheduleDayResult& result);
  void PayBoxReward(int32_t boxItemCode, ScheduleDayResult& result);
  void BookLifeStats(bool isSuccess, ScheduleDayResult& result);

  ScheduleData m_ScheduleData;
  ScheduleManager& m_Manager;
  bool m_IsDeath = false;
  int32_t m_SearchStoryIndex = -1;
};
