#pragma once

#include <optional>
#include <string_view>

#include "data/store/MergeNotice.h"
#include "data/store/ScheduleLedger.h"
#include "data/tables/ItemTableData.h"
#include "data/tables/PerformData.h"
#include "data/tables/ShopData.h"
#include "data/tables/StateTableData.h"
#include "data/user/ConfigData.h"
#include "data/user/LoginType.h"
#include "data/user/ServerData.h"
#include "data/user/UserData.h"
#include "engine/core/Event.h"
#include "framework/core/Singleton.h"

// The user-data store: owns the live user document, the server data and the stored
// configuration. Screens and packet builders read the records by reference; nothing may
// keep a copy across a merge.
class DataManager : public Quillmark::SingletonGameObject<DataManager> {
 public:
  // Key of the configuration in the key-value settings store: the record's type name.
  static constexpr std::string_view kCONFIG_DATA_KEY = "ConfigData";

  // Raised once per notice of a merge, in order; the screens and the advert service
  // follow it (the top bar's UpdateUI and UpdateMail, the bag, the lobby, AdsIgnore).
  static inline engine::Event<kMERGE_NOTICE> OnMergeNotice;
  // Raised when a price check finds the player short and asks for the currency store,
  // with the store list to show (Dia for dia, else Coin); the store screen follows it.
  static inline engine::Event<kSHOP_TYPE> OnShowStore;

  void DisposeObject() override {}

  ::ConfigData& ConfigData() { return m_ConfigData; }
  // Absent until the server data has arrived.
  const std::optional<::ServerData>& ServerData() const { return m_ServerData; }
  ::UserData& UserData() { return m_UserData; }
  const ::UserData& UserData() const { return m_UserData; }
  // PLATFORM.VERSION.SERVER_VERSION; 0 while there is none.
  int32_t ServerVersion() const;
  bool IsReviewVersion() const;
  bool IsOldVersion() const;

  // A missing or unreadable stored record gives the initial values.
  void LoadConfigData();
  void SaveConfigData();

  // The reply of get_server_data; notices are read in the given language only.
  void SetServerData(std::string_view replyText, std::string_view language);
  // The reply of get_user_data: replaces the whole document and stores the login type.
  void SetUserData(std::string_view replyText, kLOGIN_TYPE loginType);
  // A reply of set_user_data merged into the live document.
  void UpdateUserData(std::string_view replyText);

  // The running schedule's unsaved changes, registered by the schedule rules (none: an
  // empty ledger). The ledger must unregister (pass none) before it goes away.
  void SetScheduleLedger(const ScheduleLedger* ledger) { m_ScheduleLedger = ledger; }
  const ScheduleLedger& Ledger() const;

  // Queries of the live document. Item code 0 means no item: such queries answer 0.
  // Items.
  int32_t GetUserItemCount(int32_t itemCode) const;
  int64_t GetUserItemDT(int32_t itemCode) const;
  // Owned items of that type with QTY above 0, in list order.
  std::vector<const Item*> GetUserItemTypeList(ItemTableData::kTYPE type) const;
  // Owned QTY >= qty; when short and isShowStore, asks for the currency store first.
  bool HasItemQty(int32_t itemCode, int32_t qty, bool isShowStore);
  // Not owned, or its collection reward is still to be taken.
  bool GetUserIsReward(int32_t itemCode) const;
  bool GetUserIsGalleryReward() const;
  // QTY earned in the current plan.
  int32_t GetUserScheduleRewardCount(int32_t itemCode) const;

  // Stats.
  // A STAT with isAddCostumeStat gets the worn costume's bonus, capped at the stat's MAX
  // when the player has a record of it; life stats never get the bonus.
  int32_t GetUserStat(int32_t statIndex, bool isAddCostumeStat) const;
  int32_t GetUserCostumeStat(int32_t statIndex) const;
  // The record of the stat; a missing one is appended with QTY 0.
  Stat& GetUserStatData(int32_t statIndex);
  std::vector<const Stat*> GetUserStateTypeList(StateTableData::kTYPE type) const;
  bool IsWarningLifeStat() const;
  // The value held between 0 and the stat's MAX.
  int32_t GetStatAfterQty(int32_t statIndex, int32_t value) const;
  // The heroine's face number.
  int32_t GetUserEmotion() const;

  // Stories, schedules, tutorials.
  bool GetUserIsStory(int32_t storyIndex) const;
  int32_t GetUserGroupCodeScheduleCount(int32_t groupCode) const;
  int32_t GetUserScheduleCount(int32_t scheduleIndex) const;
  // INDEX of the plan entry at the position SCHEDULE_ACTIVE.ORDER; kEMPTY_CODE for an
  // empty plan or a position outside it.
  int32_t GetUserScheduleActiveIndex() const;
  bool GetUserIsFinishSchedule() const;
  static bool IsScheduleCondition(int32_t value, int32_t threshold);
  bool GetUserIsFinishTutorial(int32_t tutorialType) const;

  // Adverts. pastSec: the server clock's seconds since AD.SCHEDULE_AD_ST
  // (NetworkManager::GetPastSec); true while the plan-bonus advert cools down.
  bool GetUserIsScheduleAd(float pastSec) const;
  bool GetUserIsAd() const;

  // Performances.
  bool GetUserIsValidPerform(const std::vector<PerformIfData>& conditions) const;
  int32_t GetUserPerformTargetCount(const std::vector<PerformIfData>& conditions) const;
  int32_t GetUserPerformCurrentCount(PerformData::kTAB_TYPE tab,
                                     const std::vector<PerformIfData>& conditions) const;
  int32_t GetUserPerformUseItemCount(int32_t itemCode, bool isDaily) const;
  int32_t GetUserPerformObtainItemCount(int32_t itemCode) const;
  bool GetUserIsPerformReward() const;
  int32_t GetUserPerformFinishCount() const;

  // Mail. localNow: the server clock in local-time milliseconds
  // (NetworkManager::GetCurrentLocalTime).
  static bool GetIsExpireMail(const Mail& mail, int64_t localNow);
  // The mail's text in the current language; a mail without one is given an entry of
  // that language alone (the tutorial mail's texts, else empty ones).
  static MailLocalization& GetMailLocalization(Mail& mail);

 private:
  static void Announce(const MergeNotices& notices);
  const PlatformData* Platform() const;

  ::UserData m_UserData;
  std::optional<::ServerData> m_ServerData;
  ::ConfigData m_ConfigData;
  const ScheduleLedger* m_ScheduleLedger = nullptr;
};
