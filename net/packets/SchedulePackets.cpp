/*
 * Builds the packets that carry a run through its schedules: the plan start, a death and its
 * retry, the advert bonus, a search event, the endings and the reset. Stat and item changes come
 * in as differences and leave as absolute values. SCHEDULE_ACTIVE links the steps: one packet
 * stores a story index, flag or coin total there, and a later builder reads it back from the live
 * data or clears it.
 */
#include <algorithm>
#include <string>

#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"
#include "engine/core/Log.h"
#include "net/log/UserLogManager.h"
#include "net/packets/PacketBuilder.h"

namespace {

using Json = engine::Json;
using kIF = PerformIfData::kTYPE;

constexpr int32_t kCOIN = static_cast<int32_t>(kITEM::Coin);

}  // namespace

Json PacketBuilder::StartSchedulePacket(const std::vector<int32_t>& scheduleIndices) {
  Json packet = Json::object();
  Json plan = Json::object();
  for (size_t position = 0; position < scheduleIndices.size(); ++position) {
    // The position serves as both key and ORDER: indices 7 and 3 become "0" with INDEX 7 and ORDER
    // 0, and "1" with INDEX 3 and ORDER 1.
    plan[std::to_string(position)] = {{"INDEX", scheduleIndices[position]},
                                      {"ORDER", static_cast<int32_t>(position)}};
  }
  packet["SCHEDULE_LIST"] = plan;
  // A plan may start over a half-finished one: its day counters and end story go too.
  packet["SCHEDULE_ACTIVE"] = {{"ORDER", 0},         {"AD_REWARD_QTY", 0},   {"FINISH_COUNT", 0},
                               {"SUCCESS_COUNT", 0}, {"END_STORY_INDEX", 0}, {"ITEM", nullptr}};
  // The merge cannot clear a list from a null section, so the writer clears it.
  m_Data.UserData().SCHEDULE_ACTIVE.ITEM.clear();
  Json perform;
  // Raises the live SCHEDULE_COUNT while building, so this packet should be built only once for
  // each plan start.
  GetPerformNodeJson(kIF::ScheduleCount, perform);
  packet["PERFORM"] = perform;
  return packet;
}

Json PacketBuilder::StartDeathPacket(const std::vector<ScheduleStatData>& statChanges,
                                     const std::vector<Item>& itemChanges,
                                     int32_t deathEndingIndex) {
  Json packet = Json::object();
  for (const ScheduleStatData& change : statChanges) {
    // Computed from the live stat and not from the packet, so the list is expected to hold each
    // stat once.
    SetEntry(packet, "STATE", change.INDEX,
             GetStatJson(change.INDEX, m_Data.GetUserStat(change.INDEX, false) + change.QTY));
  }
  Json active = Json::object();
  Json obtained = Json::object();
  for (const Item& change : itemChanges) {
    const bool isCoin = change.ITEM_CODE == kCOIN;
    if (isCoin && change.QTY > 0) {
      // Coin gains are also summed up as the bonus that ScheduleActiveAdPacket pays out: 30 so far
      // and a gain of 20 store 50.
      active["AD_REWARD_QTY"] = m_Data.UserData().SCHEDULE_ACTIVE.AD_REWARD_QTY + change.QTY;
    }
    if (isCoin && change.QTY <= 0) {
      // A coin loss changes the owned amount but must not count as coins obtained.
      AddItemChange(packet, change.ITEM_CODE, change.QTY);
    } else {
      AddObtainedItem(packet, obtained, change.ITEM_CODE, change.QTY);
    }
  }
  // Runs after the loop, when the map holds the final count of each item.
  AddObtainSection(packet, obtained);
  // 0 stands for no death ending; the field is then left out instead of being sent as 0.
  if (deathEndingIndex != 0) active["DEATH_ENDING_STORY_INDEX"] = deathEndingIndex;
  active["FINISH_COUNT"] = m_Data.Ledger().FinishCount();
  active["SUCCESS_COUNT"] = m_Data.Ledger().SuccessCount();
  active["ING_COUNT"] = 0;
  packet["SCHEDULE_ACTIVE"] = active;
  return packet;
}

Json PacketBuilder::ScheduleActiveAdPacket() {
  const int32_t bonus = m_Data.UserData().SCHEDULE_ACTIVE.AD_REWARD_QTY;
  Json packet = Json::object();
  packet["AD"] = {{"SCHEDULE_AD_ST", DecimalText(m_Now)}};
  Json obtained = Json::object();
  // The amount before the bonus is kept because the log entry below needs it, and the packet
  // already holds the new one.
  const int32_t before = AddObtainedItem(packet, obtained, kCOIN, bonus);
  UserLogManager::Instance()->AddUserLog(packet, Log::kTYPE::ScheduleAd, kCOIN, bonus, before);
  AddObtainSection(packet, obtained);
  return packet;
}

Json PacketBuilder::FinishDeathEndingStoryPacket(int32_t storyIndex) {
  Json packet = Json::object();
  // Opens the retry; ScheduleActiveRetryPacket and ResetPacket set the flag back to false.
  packet["SCHEDULE_ACTIVE"] = {{"IS_ACTIVE_RETRY", true}};
  SetEntry(packet, "STORY", storyIndex, GetStoryJson(storyIndex));
  Json perform;
  // The Story type reads only the index of the first pair, so the 0 has no effect.
  GetPerformNodeJson(kIF::Story, perform, {}, {{storyIndex, 0}});
  packet["PERFORM"] = perform;
  return packet;
}

Json PacketBuilder::ScheduleActiveRetryPacket(int32_t amount, const std::optional<QtyData>& cost) {
  Json packet = Json::object();
  for (const Stat* lifeStat : m_Data.GetUserStateTypeList(StateTableData::kTYPE::LIFE_STAT)) {
    SetEntry(packet, "STATE", lifeStat->INDEX,
             GetStatJson(lifeStat->INDEX, lifeStat->QTY + amount));
  }
  // The cost holds the amount left, not the price, and must be set before the rewards. With 100
  // owned and a price of 30 it is 70, and a reward of 20 in that currency then gives 90; set
  // afterwards, it would overwrite the reward with 70.
  if (cost) SetEntry(packet, "ITEM", cost->INDEX, GetItemJson(cost->INDEX, cost->QTY));

  // Rewards are added to the amount the packet already holds, so a reward in the paying
  // currency lands on top of the amount left after payment.
  const int32_t deathEnding = m_Data.UserData().SCHEDULE_ACTIVE.DEATH_ENDING_STORY_INDEX;
  Json obtained = Json::object();
  if (const std::vector<RewardData>* rewards =
          TableManager::Instance()->GetStorySeqRewardData(deathEnding)) {
    for (const RewardData& reward : *rewards) {
      const int32_t before = AddObtainedItem(packet, obtained, reward.INDEX, reward.QTY);
      UserLogManager::Instance()->AddUserLog(packet, Log::kTYPE::RetryAd, reward.INDEX, reward.QTY,
                                             before);
    }
  } else if (deathEnding != 0) {
    // Only a real ending without a row is worth a warning; index 0 means that no ending was
    // stored.
    engine::Log::Warning("packets: death ending " + std::to_string(deathEnding) +
                         " has no STORY_SEQ row; no reward");
  }
  if (packet.contains("ITEM")) AddObtainSection(packet, obtained);
  // Closes the retry and clears the ending. The rewards above were looked up through the live
  // index, which this packet resets.
  packet["SCHEDULE_ACTIVE"] = {{"IS_ACTIVE_RETRY", false}, {"DEATH_ENDING_STORY_INDEX", 0}};
  return packet;
}

Json PacketBuilder::NormalEndingStoryPacket(int32_t storyIndex) {
  return {{"SCHEDULE_ACTIVE", {{"NORMAL_ENDING_STORY_INDEX", storyIndex}}}};
}

Json PacketBuilder::ScheduleSearchEventPacket(const std::vector<ScheduleStatData>& statChanges,
                                              const std::vector<Item>& itemChanges,
                                              const VNSelectData& choice) {
  const UserData& user = m_Data.UserData();
  Json packet = Json::object();
  for (const ScheduleStatData& change : statChanges) {
    SetEntry(packet, "STATE", change.INDEX,
             GetStatJson(change.INDEX, m_Data.GetUserStat(change.INDEX, false) + change.QTY));
  }
  // A choice already in SELECT brings no reward and no new SELECT entry, so its reward is given
  // only the first time.
  const bool isChoiceTaken =
      std::any_of(user.SELECT.begin(), user.SELECT.end(),
                  [&](const IndexData& taken) { return taken.INDEX == choice.SELECT_INDEX; });
  if (!isChoiceTaken) {
    if (!choice.REWARD.empty()) {
      // The stat gain goes on top of a stat change already in the packet, unclamped.
      const VNRewardData& gain = choice.REWARD.front();
      // The reward's ITEM_CODE is used here as a stat index, which is why it is looked up in STATE
      // and not in ITEM.
      const std::string key = std::to_string(gain.ITEM_CODE);
      if (packet.contains("STATE") && packet["STATE"].contains(key)) {
        Json& entry = packet["STATE"][key];
        // With a live stat of 50 and a change of 5 the entry holds 55, and a gain of 10 makes it
        // 65. Starting again from the live value would give 60 and lose the change.
        entry["QTY"] = entry.value("QTY", 0) + gain.QTY;
      } else {
        SetEntry(packet, "STATE", gain.ITEM_CODE,
                 GetStatJson(gain.ITEM_CODE, m_Data.GetUserStat(gain.ITEM_CODE, false) + gain.QTY));
      }
    }
    SetEntry(packet, "SELECT", choice.SELECT_INDEX, GetStoryJson(choice.SELECT_INDEX));
  }

  Json active = Json::object();
  if (!itemChanges.empty() || user.SCHEDULE_ACTIVE.AD_REWARD_QTY > 0) {
    Json obtained = Json::object();
    for (const Item& change : itemChanges) {
      if (change.ITEM_CODE == kCOIN) {
        // Unlike in StartDeathPacket, a coin loss is also added to the running total, which it
        // lowers.
        active["AD_REWARD_QTY"] = change.QTY + user.SCHEDULE_ACTIVE.AD_REWARD_QTY;
        if (change.QTY > 0) {
          AddObtainedItem(packet, obtained, change.ITEM_CODE, change.QTY);
        } else {
          AddItemChange(packet, change.ITEM_CODE, change.QTY);
        }
      } else {
        Json& planItems = active["ITEM"];
        if (!planItems.is_object()) planItems = Json::object();
        // The plan keeps its own count of each item apart from the amount owned. With 2 gained in
        // this plan, 9 owned and a change of 3, the plan entry becomes 5 and ITEM becomes 12.
        planItems[std::to_string(change.ITEM_CODE)] = GetItemJson(
            change.ITEM_CODE, m_Data.GetUserScheduleRewardCount(change.ITEM_CODE) + change.QTY);
        AddObtainedItem(packet, obtained, change.ITEM_CODE, change.QTY);
      }
    }
    AddObtainSection(packet, obtained);
  }
  // Sent only when the choice leads to a story; 0 leaves the field out.
  if (choice.STORY_INDEX != 0) active["SEARCH_STORY_INDEX"] = choice.STORY_INDEX;
  // Both counts are taken from the ledger as they stand and replace the stored ones, so they are
  // not added to them.
  active["FINISH_COUNT"] = m_Data.Ledger().FinishCount();
  active["SUCCESS_COUNT"] = m_Data.Ledger().SuccessCount();
  packet["SCHEDULE_ACTIVE"] = active;
  return packet;
}

Json PacketBuilder::ResetPacket() {
  Json packet = Json::object();
  AddRunReset(packet);
  packet["SCHEDULE_LIST"] = nullptr;
  // ORDER -1 marks that no plan is running, since a started plan begins at 0. The story indices
  // are zeroed too, so that no ending or search story of the old run carries over.
  packet["SCHEDULE_ACTIVE"] = {{"ORDER", -1},
                               {"AD_REWARD_QTY", 0},
                               {"FINISH_COUNT", 0},
                               {"SUCCESS_COUNT", 0},
                               {"IS_ACTIVE_RETRY", false},
                               {"END_STORY_INDEX", 0},
                               {"SEARCH_STORY_INDEX", 0},
                               {"DEATH_ENDING_STORY_INDEX", 0},
                               {"NORMAL_ENDING_STORY_INDEX", 0}};
  return packet;
}
