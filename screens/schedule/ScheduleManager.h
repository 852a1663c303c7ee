#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/store/ScheduleLedger.h"
#include "data/tables/ScheduleData.h"
#include "data/user/Item.h"
#include "engine/core/Event.h"
#include "framework/core/Singleton.h"
#include "screens/schedule/UIScheduleActive.h"
#include "story/manager/StoryNotice.h"

// The running schedule: its ledger of unsaved stat, reward and pay changes and its day
// counters. Nothing reaches the server during the days; the request that closes a
// schedule (end story, search event, death) saves the ledger. Registered with the
// user-data store so that story conditions and the death-ending choice count the ledger.
class ScheduleManager : public Quillmark::SingletonGameObject<ScheduleManager>,
                        public ScheduleLedger {
 public:
  // Starts or resumes the schedule at the plan's current position.
  void PlaySchedule();
  // Saves a death and plays its death ending.
  void Death();
  // Opens the day-play screen for the running schedule and sends it `start`.
  void OpenScheduleActive(UIScheduleActive::kNOTIFY start);
  // Empties the ledger, resets the counters and forgets the cached row, so that after a
  // sign-out or an account change the next schedule is read from the new plan.
  void Clear();

  void AddStat(int32_t index, int32_t qty);
  void AddReward(int32_t itemCode, int32_t qty);
  void AddPay(int32_t itemCode, int32_t qty);

  int32_t GetStatQty(int32_t index) const override;
  // Reward plus (negative) pay of the code; 0 while a death is being saved.
  int32_t GetItemQty(int32_t itemCode) const;
  std::vector<Item> ItemDataList() const override;
  std::vector<ScheduleStatData> StateDataList() const override { return m_ListOfStat; }

  // The cached row; loaded from the plan's current position when none is cached. None
  // when the plan names no row.
  const ScheduleData* CurrentScheduleData();

  int32_t FinishCount() const override { return m_FinishCount; }
  void FinishCount(int32_t count) { m_FinishCount = count; }
  int32_t SuccessCount() const override { return m_SuccessCount; }
  void SuccessCount(int32_t count) { m_SuccessCount = count; }
  bool IsLackCoin() const { return m_IsLackCoin; }
  void IsLackCoin(bool isLackCoin) { m_IsLackCoin = isLackCoin; }
  bool IsFinish() const { return m_IsFinish; }

  // END_STORY2 after three successful days, END_STORY3 after a lack of pay, else END_STORY1.
  int32_t EndStoryIndex() const override;
  // A life stat (saved value plus ledger) at or below 0.
  bool IsDeath() const;

  void DisposeObject() override;

 protected:
  void Awake() override;
  // The end of a run reset: the ledger cleared, the game screens closed, the lobby shown.
  void OnResetFinished();
  // Acts on the story manager's notices that concern the schedule screens.
  void OnStoryNotice(StoryNotice& notice);
  void OnDestroy() override;

 private:
  void ReloadScheduleData();

  engine::Connection m_PacketNotice;
  engine::Connection m_StoryNotice;
  std::optional<ScheduleData> m_ScheduleData;
  std::vector<ScheduleStatData> m_ListOfStat;
  std::vector<Item> m_ListOfReward;
  std::vector<Item> m_ListOfPay;
  bool m_IsFinish = false;
  int32_t m_SuccessCount = 0;
  bool m_IsLackCoin = false;
  int32_t m_FinishCount = 0;
};
