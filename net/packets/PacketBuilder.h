#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/DataManager.h"
#include "data/tables/ItemTableData.h"
#include "data/tables/PerformData.h"
#include "data/tables/ShopData.h"
#include "data/tables/StorySeqTableData.h"
#include "data/user/UserRecords.h"
#include "engine/json/Json.h"
#include "engine/util/Enum.h"
#include "story/records/VNSelectData.h"

// Builds change packets: JSON objects keyed by user-data section that hold the new absolute
// values, computed at one server time from the live user document and the design tables.
// A section is carried only when it has something in it. Before the reply, the builders
// change the live document only where a rule says so (performance counters, the plan's
// reward list at a plan start, the plan slot at a schedule end, the live item log).
class PacketBuilder {
 public:
  using Json = engine::Json;

  // now: the server clock's current UTC time (NetworkManager::GetCurrentUTCTime).
  PacketBuilder(DataManager& data, int64_t now) : m_Data(data), m_Now(now) {}

  int64_t Now() const { return m_Now; }

  // Entries.
  // {"ITEM_CODE", "QTY": amount, "DT": now, "TYPE": the ITEM row's TYPE (0 without one)},
  // plus "REWARD_DT": now when isReward.
  Json GetItemJson(int32_t itemCode, int32_t amount, bool isReward = false) const;
  // {"INDEX", "QTY": value held between 0 and the stat's MAX, "TYPE": the STATE row's TYPE}.
  Json GetStatJson(int32_t statIndex, int32_t value) const;
  // {"INDEX", "DT": now}: a story or a choice.
  Json GetStoryJson(int32_t index) const;
  // An item entry counting amount more obtained of the item than `counted` (the entries
  // this packet already holds, by item code) or else the live data says.
  Json GetPerformObtainItemJson(int32_t itemCode, int32_t amount,
                                const Json& counted = Json()) const;
  // Adds to `object` the member item code -> an item entry counting amount (0 counts as 1)
  // more used of the item than its earlier entry or else the live data, daily or in total.
  void GetPerformUseItemJson(bool isDaily, int32_t itemCode, int32_t amount, Json& object) const;
  // Builds or extends the PERFORM section for one condition type, raising the live
  // counters that type counts. `list` holds (item or story index, amount) pairs.
  void GetPerformNodeJson(PerformIfData::kTYPE type, Json& section, const Json& obtainMap = {},
                          const std::vector<QtyData>& list = {});

  // The amount the packet already gives an item, else the amount owned: changes to one
  // item in one packet add up instead of replacing each other.
  int32_t ItemAmount(const Json& packet, int32_t itemCode) const;
  // ITEM[code] = item entry (code, ItemAmount + change); returns the amount before.
  int32_t AddItemChange(Json& packet, int32_t itemCode, int32_t change) const;
  // Adds a keyed entry to a section of the packet, creating the section.
  static void SetEntry(Json& packet, std::string_view section, int32_t key, Json entry);
  // The run reset: costume, tool, schedules, stories, date, stats and IS_INIT items.
  void AddRunReset(Json& packet) const;
  // IS_INIT items owned -> 0.
  void AddInitItemsReset(Json& packet) const;
  // A section without content is not carried.
  static void CarrySection(Json& packet, std::string_view name, Json section);
  // ITEM gets the item's new amount and the obtain map its obtain-counter entry; returns
  // the amount before.
  int32_t AddObtainedItem(Json& packet, Json& obtainMap, int32_t itemCode, int32_t amount) const;
  // Extends the packet's PERFORM by ObtainItem with the map, when it holds entries.
  void AddObtainSection(Json& packet, const Json& obtainMap);

  DataManager& Data() const { return m_Data; }

  // Packets of the schedule loop and the story. Stat and item changes come from the
  // running schedule's ledger: (stat index, change) and (item code, change).
  Json StartSchedulePacket(const std::vector<int32_t>& scheduleIndices);
  Json StartDeathPacket(const std::vector<ScheduleStatData>& statChanges,
                        const std::vector<Item>& itemChanges, int32_t deathEndingIndex);
  Json ScheduleActiveAdPacket();
  Json FinishStoryPacket(const StorySeqTableData& story);
  Json FinishDeathEndingStoryPacket(int32_t storyIndex);
  // cost: the paying currency with its new absolute amount, when the retry is paid.
  Json ScheduleActiveRetryPacket(int32_t amount, const std::optional<QtyData>& cost);
  Json NormalEndingStoryPacket(int32_t storyIndex);
  Json ScheduleSearchEventPacket(const std::vector<ScheduleStatData>& statChanges,
                                 const std::vector<Item>& itemChanges, const VNSelectData& choice);
  Json ResetPacket();

  // Packets of items, the shop and the wardrobe; none when the action is refused.
  std::optional<Json> BagUseItemPacket(int32_t itemCode);
  // The price must be covered (checked by the caller).
  Json PurchasePacket(const ShopData& row);
  struct PurchaseAndUse {
    Json packet;
    bool isUsedAtOnce = false;
  };
  PurchaseAndUse PurchaseAndUsePacket(const ShopData& row);
  Json PurchaseCostumePacket(const ShopData& row);
  Json CostumeEquipPacket(int32_t itemCode);
  Json CostumeReleasePacket();
  Json GalleryRewardPacket(int32_t galleryCode, const Item& reward);

  // Packets of the mailbox; mails are the live records.
  // The mail's window tested against the server clock in local time.
  bool IsExpired(const Mail& mail) const;
  // Expired mails (marked Expire) -> null; none when no mail has expired.
  std::optional<Json> ClearUpMailPacket();
  Json OpenMailPacket(const Mail& mail);
  struct OpenMailAll {
    Json packet;
    bool isAnyExpired = false;
  };
  OpenMailAll OpenMailAllPacket(const std::vector<Mail*>& mails);
  Json DeleteMailPacket(const std::vector<Mail*>& mails);
  // None when one of the mails has expired: the clean-up goes out instead.
  std::optional<Json> ObtainMailPacket(const std::vector<Mail*>& mails,
                                       const std::vector<QtyData>& amounts);

  // Packets of the account, tutorials, performances, adverts and the offer wall.
  Json UserInitPacket();
  Json GetMailRewardJson(const std::vector<QtyData>& rewards) const;
  Json FinishTutorialPacket(int32_t tutorialType, const std::vector<QtyData>& rewards,
                            bool isMailReward);
  Json FinishPerformPacket(const PerformData& row);
  Json LobbyAdPacket();
  Json ShopAdPacket(const Item& reward);
  Json OfferwallPacket(std::string_view logType, int32_t itemCode, int32_t amount);
  Json InputNamePacket(std::string_view name);
  Json ReviewPacket();
  Json ResetUserPacket();
  static Json ResetTutorialPacket();
  static Json ResetUserSchedulePacket();

 private:
  // The end of one schedule of the plan: the ledger saved, the date and the schedule's
  // count advanced, the plan slot moved on.
  void AddScheduleEnd(Json& packet, Json& active);
  void AddPlayedSchedule(Json& packet) const;
  // Stat rewards replace an entry of the stat; item rewards add up and count as obtained.
  void AddStoryRewards(Json& packet, const StorySeqTableData& story);
  // STATE gets the gain of each life stat the necessity feeds that is below its MAX;
  // false when none can rise.
  bool AddLifeStatGains(Json& packet, const ItemTableData& necessity) const;
  void AddPayment(Json& packet, const PayData& price) const;
  // AD[adTime] = now, the reward obtained and logged.
  Json AdRewardPacket(std::string_view adTime, Log::kTYPE kind, int32_t itemCode, int32_t amount);
  // The prize of a box opened at once; false when the tables lack the box.
  bool AddBoxPrize(Json& packet, int32_t boxCode);

  DataManager& m_Data;
  int64_t m_Now;
};

// Decimal text of a number, as the advert times, REVIEW and the mail keys travel.
std::string DecimalText(int64_t value);

// The item log kind of an offer wall: "Offerwall_" and the offer wall's member name.
template <engine::NamedEnum E>
std::string GetOfferwallLogType(E offerwall) {
  return std::string(engine::EnumName(Log::kTYPE::Offerwall)) + "_" +
         std::string(engine::EnumName(offerwall));
}
