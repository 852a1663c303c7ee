/*
 * Builds the change packets for using, buying and wearing items and for gallery rewards. Each one
 * combines new item amounts with the PERFORM counters that the action advances, and some add
 * stats, worn gear or log entries. Several steps may touch the same item, so a later step has to
 * start from the amount the packet already holds and not from the live one. That makes the order
 * of rewards and payment matter.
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
using kITEM_TYPE = ItemTableData::kTYPE;

const TableManager& Tables() {
  return *TableManager::Instance();
}

constexpr int32_t kCOIN = static_cast<int32_t>(kITEM::Coin);

}  // namespace

// Anything that is not a necessity, including a code the item table lacks, is equipped as the tool
// and not used up. A necessity costs one unit and raises life stats. If it can raise none, the
// result is nullopt, so no unit is lost for nothing.
std::optional<Json> PacketBuilder::BagUseItemPacket(int32_t itemCode) {
  Json packet = Json::object();
  Json perform;
  const ItemTableData* row = Tables().GetItemData(itemCode);
  if (!row || row->TYPE != kITEM_TYPE::Necessity) {
    packet["TOOL"] = GetItemJson(itemCode, 1);
    GetPerformNodeJson(kIF::EquipTool, perform);
    packet["PERFORM"] = perform;
    return packet;
  }
  if (!AddLifeStatGains(packet, *row)) return std::nullopt;
  AddItemChange(packet, itemCode, -1);
  GetPerformNodeJson(kIF::NecessityCount, perform);
  GetPerformNodeJson(kIF::UseItem, perform, {}, {{itemCode, 1}});
  packet["PERFORM"] = perform;
  return packet;
}

// Writes the raised stats into the packet and tells whether there were any. A stat at its maximum
// is skipped: with a maximum of 100, one at 95 is raised and one at 100 is not. A necessity
// without life stats gives false.
bool PacketBuilder::AddLifeStatGains(Json& packet, const ItemTableData& necessity) const {
  bool isRaised = false;
  for (const QtyData& gain : necessity.LIFE_STAT) {
    const int32_t value = m_Data.GetUserStat(gain.INDEX, false);
    if (value < Tables().GetMaxStat(gain.INDEX)) {
      SetEntry(packet, "STATE", gain.INDEX, GetStatJson(gain.INDEX, value + gain.QTY));
      isRaised = true;
    }
  }
  return isRaised;
}

void PacketBuilder::AddPayment(Json& packet, const PayData& price) const {
  // Goods without a game-currency price pay nothing.
  if (price.ITEM_CODE != 0) AddItemChange(packet, price.ITEM_CODE, -price.QTY);
}

// Rewards are added first and the price is taken after them, each with its own log entry. With 100
// coins held, a row that gives 20 coins and costs 50 logs 100 to 120 and then 120 to 70.
Json PacketBuilder::PurchasePacket(const ShopData& row) {
  Json packet = Json::object();
  Json obtained = Json::object();
  UserLogManager& log = *UserLogManager::Instance();
  for (const Item& reward : row.REWARD) {
    const int32_t before = AddObtainedItem(packet, obtained, reward.ITEM_CODE, reward.QTY);
    log.AddUserLog(packet, Log::kTYPE::PurchaseCoin, reward.ITEM_CODE, reward.QTY, before);
  }
  Json perform;
  GetPerformNodeJson(kIF::ObtainItem, perform, obtained);
  if (row.PAY.ITEM_CODE != 0) {
    // Read from the packet and before AddPayment, so that it includes rewards in the same currency
    // and not yet the price.
    const int32_t before = ItemAmount(packet, row.PAY.ITEM_CODE);
    AddPayment(packet, row.PAY);
    log.AddUserLog(packet, Log::kTYPE::PurchaseCoin, row.PAY.ITEM_CODE, -row.PAY.QTY, before);
    GetPerformNodeJson(kIF::UseItem, perform, {}, {{row.PAY.ITEM_CODE, row.PAY.QTY}});
  }
  CarrySection(packet, "PERFORM", perform);
  return packet;
}

// Buys a row and uses its goods on the spot where possible: tools are equipped, boxes opened and
// necessities consumed. isUsedAtOnce tells the caller whether a box paid out or a stat rose.
PacketBuilder::PurchaseAndUse PacketBuilder::PurchaseAndUsePacket(const ShopData& row) {
  PurchaseAndUse result{Json::object(), false};
  Json& packet = result.packet;
  Json perform;
  for (const Item& reward : row.REWARD) {
    const int32_t code = reward.ITEM_CODE;
    const kITEM_TYPE type = Tables().GetItemTypeData(code);
    if (type == kITEM_TYPE::Tool) {
      // A bought tool is worn and also put in the bag. If a row holds several tools, the last one
      // stays equipped.
      packet["TOOL"] = GetItemJson(code, 1);
      AddItemChange(packet, code, reward.QTY);
      GetPerformNodeJson(kIF::EquipTool, perform);
      continue;
    }
    if (type == kITEM_TYPE::RandomBox) {
      // The call stands left of the || because a flag that is already true would otherwise skip
      // opening the box.
      result.isUsedAtOnce = AddBoxPrize(packet, code) || result.isUsedAtOnce;
    } else if (type == kITEM_TYPE::Necessity) {
      const ItemTableData& necessity = *Tables().GetItemData(code);
      Json obtained = Json::object();
      // Earlier rewards may have counted items already, and those counts are passed on to be
      // continued. The is_object test is needed because perform starts as null, on which value()
      // throws.
      const Json counted = perform.is_object() ? perform.value("OBTAIN_ITEM", Json()) : Json();
      obtained[std::to_string(code)] = GetPerformObtainItemJson(code, reward.QTY, counted);
      GetPerformNodeJson(kIF::ObtainItem, perform, obtained);
      const bool isStatRaised = AddLifeStatGains(packet, necessity);
      if (isStatRaised) {
        result.isUsedAtOnce = true;
        GetPerformNodeJson(kIF::NecessityCount, perform);
      }
      std::vector<QtyData> used;
      if (row.PAY.ITEM_CODE != 0) used.push_back({row.PAY.ITEM_CODE, row.PAY.QTY});
      // Without a raised stat the necessity was not consumed, so only the payment counts as used.
      if (isStatRaised) used.push_back({code, reward.QTY});
      GetPerformNodeJson(kIF::UseItem, perform, {}, used);
    }
    // One unit of what was used at once is gone.
    if (!result.isUsedAtOnce) {
      AddItemChange(packet, code, reward.QTY);
    } else if (reward.QTY >= 2) {
      // Of 3 units one is used and 2 go to the bag; a single unit needs no item entry at all.
      AddItemChange(packet, code, reward.QTY - 1);
    }
  }
  // The price is taken from the amount the packet already gives the currency (a box paid
  // in coins may have paid out coins), so neither is lost.
  AddPayment(packet, row.PAY);
  // A row of boxes alone leaves perform null, since neither opening nor paying fills it.
  CarrySection(packet, "PERFORM", perform);
  return result;
}

// Draws the prize of one box and adds it to the packet; true means the box is used up. A prize the
// player does not own yet is given as it is.
bool PacketBuilder::AddBoxPrize(Json& packet, int32_t boxCode) {
  std::optional<RewardData> prize = TableManager::Instance()->GetRandomBoxReward(boxCode);
  if (!prize) return false;  // a box the tables lack stays in the bag
  if (!m_Data.HasItemQty(prize->INDEX, 1, false)) {
    AddItemChange(packet, prize->INDEX, prize->QTY);
    return true;
  }
  const kITEM_TYPE type = Tables().GetItemTypeData(prize->INDEX);
  // Assets and necessities can be held in quantity, so an owned one still adds up. Any other owned
  // prize is replaced by a fixed amount of coins.
  if (type == kITEM_TYPE::Asset || type == kITEM_TYPE::Necessity) {
    AddItemChange(packet, prize->INDEX, prize->QTY);
  } else {
    AddItemChange(packet, kCOIN,
                  Tables().GetValueData(Constants::kVALUE_RANDOM_BOX_REWARD_COIN_QTY));
  }
  return true;
}

// The costume is put on as it is bought, under the row's INDEX, while the items granted come from
// its REWARD list. The INDEX must therefore be the costume's item code. A free costume still
// counts as a purchase, with nothing paid.
Json PacketBuilder::PurchaseCostumePacket(const ShopData& row) {
  Json packet = Json::object();
  for (const Item& reward : row.REWARD) AddItemChange(packet, reward.ITEM_CODE, reward.QTY);
  AddPayment(packet, row.PAY);
  packet["COSTUME"] = {{"ITEM_CODE", row.INDEX}, {"DT", m_Now}};
  Json perform;
  std::vector<QtyData> paid;
  if (row.PAY.ITEM_CODE != 0) paid.push_back({row.PAY.ITEM_CODE, row.PAY.QTY});
  GetPerformNodeJson(kIF::PurchaseCostume, perform, {}, paid);
  packet["PERFORM"] = perform;
  return packet;
}

Json PacketBuilder::CostumeEquipPacket(int32_t itemCode) {
  Json packet = {{"COSTUME", {{"ITEM_CODE", itemCode}, {"DT", m_Now}}}};
  Json perform;
  GetPerformNodeJson(kIF::EquipCostume, perform);
  packet["PERFORM"] = perform;
  return packet;
}

// Taking a costume off means wearing the basic one, which UserInitPacket gives to every new user.
// No PERFORM counter moves.
Json PacketBuilder::CostumeReleasePacket() {
  return {{"COSTUME", {{"ITEM_CODE", static_cast<int32_t>(kITEM::BasicCostume)}, {"DT", m_Now}}}};
}

Json PacketBuilder::GalleryRewardPacket(int32_t galleryCode, const Item& reward) {
  Json packet = Json::object();
  // The gallery item keeps its live amount; the entry is written for the true passed with it. The
  // reward is a separate item, added and counted as obtained below.
  SetEntry(packet, "ITEM", galleryCode,
           GetItemJson(galleryCode, m_Data.GetUserItemCount(galleryCode), true));
  Json obtained = Json::object();
  AddObtainedItem(packet, obtained, reward.ITEM_CODE, reward.QTY);
  AddObtainSection(packet, obtained);
  return packet;
}
