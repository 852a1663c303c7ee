/*
 * Builds the change packets for account setup, tutorials, performances, advert and offer wall
 * rewards, the name, the review and the resets. Each packet is a JSON object keyed by section, in
 * which a null asks for a section to be deleted. Rewards paid directly write new item amounts into
 * the packet, and the advert and offer wall ones also add a log entry from the amount held before.
 * Time stamps come from m_Now, so all the stamps of one packet agree.
 */
#include <string>

#include "app/Constants.h"
#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"
#include "net/log/UserLogManager.h"
#include "net/packets/PacketBuilder.h"

namespace {

using Json = engine::Json;
using kIF = PerformIfData::kTYPE;

const TableManager& Tables() {
  return *TableManager::Instance();
}

constexpr int32_t kDIA = static_cast<int32_t>(kITEM::Dia);
constexpr int32_t kCOIN = static_cast<int32_t>(kITEM::Coin);
constexpr int32_t kBASIC_COSTUME = static_cast<int32_t>(kITEM::BasicCostume);

}  // namespace

// Both kinds of stat go into the one STATE section under their own index, told apart by TYPE.
// Plain stats start at 0 and life stats at their table default. The basic costume is granted as an
// item and also put on.
Json PacketBuilder::UserInitPacket() {
  Json packet = Json::object();
  for (kSTAT_TYPE stat : engine::EnumValues<kSTAT_TYPE>()) {
    const int32_t index = static_cast<int32_t>(stat);
    SetEntry(packet, "STATE", index, {{"INDEX", index}, {"QTY", 0}, {"TYPE", 1}});
  }
  for (kLIFE_STAT_TYPE stat : engine::EnumValues<kLIFE_STAT_TYPE>()) {
    const int32_t index = static_cast<int32_t>(stat);
    SetEntry(packet, "STATE", index,
             {{"INDEX", index}, {"QTY", Tables().GetDefaultStat(index)}, {"TYPE", 2}});
  }
  SetEntry(packet, "ITEM", kCOIN,
           GetItemJson(kCOIN, Tables().GetValueData(Constants::kVALUE_FIRST_TIME_COIN_QTY)));
  SetEntry(packet, "ITEM", kBASIC_COSTUME, GetItemJson(kBASIC_COSTUME, 1));
  packet["COSTUME"] = {{"ITEM_CODE", kBASIC_COSTUME}, {"DT", m_Now}};
  return packet;
}

Json PacketBuilder::GetMailRewardJson(const std::vector<QtyData>& rewards) const {
  Json list = Json::array();
  for (const QtyData& reward : rewards)
    list.push_back({{"ITEM_CODE", reward.INDEX}, {"QTY", reward.QTY}});
  return list;
}

Json PacketBuilder::FinishTutorialPacket(int32_t tutorialType, const std::vector<QtyData>& rewards,
                                         bool isMailReward) {
  Json packet = Json::object();
  // One key serves the mail, its MAIL_ID and the tutorial entry, so the mail's key and id always
  // match.
  const std::string key = DecimalText(m_Now);
  // A mailed reward changes no item amount here, as the packet only carries it inside the mail.
  // Otherwise the rewards are added to the items at once.
  if (isMailReward) {
    packet["MAIL"] = {{key,
                       {{"TYPE", static_cast<int32_t>(kMAIL_TYPE::Tutorial)},
                        {"MAIL_ID", key},
                        {"REWARD", GetMailRewardJson(rewards)}}}};
  } else {
    Json obtained = Json::object();
    for (const QtyData& reward : rewards)
      AddObtainedItem(packet, obtained, reward.INDEX, reward.QTY);
    AddObtainSection(packet, obtained);
  }
  packet["TUTORIAL"] = {{key, {{"TYPE", tutorialType}}}};
  return packet;
}

// A daily performance is recorded as finished one level deeper, under DAILY_PERFORM, and the
// others directly under FINISH_PERFORM. In both cases the reward is paid out and counted under
// OBTAIN_ITEM of the same PERFORM section.
Json PacketBuilder::FinishPerformPacket(const PerformData& row) {
  Json packet = Json::object();
  Json claim = {{"INDEX", row.INDEX}, {"DT", m_Now}};
  Json perform = Json::object();
  if (row.TYPE == PerformData::kTAB_TYPE::Daily) {
    perform["DAILY_PERFORM"] = {{"FINISH_PERFORM", {{std::to_string(row.INDEX), claim}}}};
  } else {
    perform["FINISH_PERFORM"] = {{std::to_string(row.INDEX), claim}};
  }
  const int32_t rewardCode = row.REWARD.INDEX;
  AddItemChange(packet, rewardCode, row.REWARD.QTY);
  perform["OBTAIN_ITEM"] = {
      {std::to_string(rewardCode), GetPerformObtainItemJson(rewardCode, row.REWARD.QTY)}};
  packet["PERFORM"] = perform;
  return packet;
}

Json PacketBuilder::LobbyAdPacket() {
  return AdRewardPacket("LOBBY_AD_ST", Log::kTYPE::LobbyAd, kDIA,
                        Tables().GetValueData(Constants::kVALUE_LOBBY_AD_REWARD_QTY));
}

Json PacketBuilder::ShopAdPacket(const Item& reward) {
  return AdRewardPacket("SHOP_AD_ST", Log::kTYPE::ShopAd, reward.ITEM_CODE, reward.QTY);
}

// Shared by both adverts, which differ in the AD member that takes the time, the log kind and the
// reward. The amount before the reward has to come from AddObtainedItem, as the log derives its
// AFTER_QTY from it: 40 held and 10 gained are logged as 40 and 50.
Json PacketBuilder::AdRewardPacket(std::string_view adTime, Log::kTYPE kind, int32_t itemCode,
                                   int32_t amount) {
  Json packet = Json::object();
  packet["AD"] = {{adTime, DecimalText(m_Now)}};
  Json obtained = Json::object();
  const int32_t before = AddObtainedItem(packet, obtained, itemCode, amount);
  UserLogManager::Instance()->AddUserLog(packet, kind, itemCode, amount, before);
  AddObtainSection(packet, obtained);
  return packet;
}

// Like an advert reward but without an AD stamp, and the log kind arrives as text instead of an
// enum value.
Json PacketBuilder::OfferwallPacket(std::string_view logType, int32_t itemCode, int32_t amount) {
  Json packet = Json::object();
  Json obtained = Json::object();
  const int32_t before = AddObtainedItem(packet, obtained, itemCode, amount);
  UserLogManager::Instance()->AddUserLog(packet, logType, itemCode, amount, before);
  AddObtainSection(packet, obtained);
  return packet;
}

Json PacketBuilder::InputNamePacket(std::string_view name) {
  // The outer braces make an object with one member; a single pair of braces would make an array
  // of two strings.
  return {{"NAME", std::string(name)}};
}

Json PacketBuilder::ReviewPacket() {
  return {{"REVIEW", DecimalText(m_Now)}};
}

Json PacketBuilder::ResetUserPacket() {
  // Building this packet has a side effect: the prologue flag is cleared and saved locally before
  // anything is sent, so build it only when it will be sent.
  m_Data.ConfigData().IS_CLEAR_PROLOGUE = false;
  m_Data.SaveConfigData();
  Json packet = Json::object();
  // MAIL, LOG and REVIEW, which other packets write, are not in this list and so survive the
  // reset.
  for (const char* section : {"ACTIVE_DT", "AD", "CONNECT_COUNT", "COSTUME", "DATE", "DT", "GMT",
                              "ITEM", "NAME", "PERFORM", "SCHEDULE", "SCHEDULE_LIST",
                              "SCHEDULE_ACTIVE", "SELECT", "STATE", "STORY", "TOOL", "TUTORIAL"}) {
    packet[section] = nullptr;
  }
  return packet;
}

Json PacketBuilder::ResetTutorialPacket() {
  return {{"TUTORIAL", nullptr}};
}

Json PacketBuilder::ResetUserSchedulePacket() {
  // Clears the list and the active schedule but leaves the SCHEDULE section as it is.
  return {{"SCHEDULE_LIST", nullptr}, {"SCHEDULE_ACTIVE", nullptr}};
}
