/*
 * Holds the shared parts from which the packet builders assemble their packets: item, stat and
 * story entries, the PERFORM counters, the run reset and the keyed sections. Entries carry
 * absolute values, so a helper that changes an amount first looks for the value already in the
 * packet and falls back to the live data. Item gains pass through AddObtainedItem for each item
 * and then once through AddObtainSection, which moves the collected counters into PERFORM.
 */
#include "net/packets/PacketBuilder.h"

#include <string>

#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"
#include "engine/util/Enum.h"
#include "engine/util/Saturating.h"

namespace {

using Json = engine::Json;
using kIF = PerformIfData::kTYPE;

const TableManager& Tables() {
  return *TableManager::Instance();
}

std::string Key(int64_t id) {
  return std::to_string(id);
}

// Anything that is not an object, including a member just created, is replaced by an empty object,
// so callers can add keys straight away.
Json& Member(Json& object, std::string_view name) {
  Json& member = object[name];
  if (!member.is_object()) member = Json::object();
  return member;
}

// The count an item's entry already holds in this packet, else the live count: a code
// repeated in one list counts on from its earlier entry.
int32_t CountedBefore(const Json& counted, int32_t itemCode, int32_t live) {
  // The default `counted` argument is null, which means that nothing has been counted in this
  // packet yet.
  if (!counted.is_object()) return live;
  auto entry = counted.find(Key(itemCode));
  if (entry == counted.end() || !entry->is_object()) return live;
  auto qty = entry->find("QTY");
  return qty != entry->end() && qty->is_number_integer() ? qty->get<int32_t>() : live;
}

}  // namespace

std::string DecimalText(int64_t value) {
  return std::to_string(value);
}

Json PacketBuilder::GetItemJson(int32_t itemCode, int32_t amount, bool isReward) const {
  Json entry = {{"ITEM_CODE", itemCode},
                {"QTY", amount},
                {"DT", m_Now},
                {"TYPE", static_cast<int32_t>(Tables().GetItemTypeData(itemCode))}};
  if (isReward) entry["REWARD_DT"] = m_Now;
  return entry;
}

Json PacketBuilder::GetStatJson(int32_t statIndex, int32_t value) const {
  return {{"INDEX", statIndex},
          {"QTY", m_Data.GetStatAfterQty(statIndex, value)},
          {"TYPE", static_cast<int32_t>(Tables().GetStatTypeData(statIndex))}};
}

Json PacketBuilder::GetStoryJson(int32_t index) const {
  return {{"INDEX", index}, {"DT", m_Now}};
}

Json PacketBuilder::GetPerformObtainItemJson(int32_t itemCode, int32_t amount,
                                             const Json& counted) const {
  const int32_t before =
      CountedBefore(counted, itemCode, m_Data.GetUserPerformObtainItemCount(itemCode));
  // With a live count of 10, an amount of 3 gives 13; a further 2 of the same item finds the 13 in
  // `counted` and gives 15. The sum saturates instead of overflowing.
  return GetItemJson(itemCode, engine::SaturatingAdd(before, amount));
}

void PacketBuilder::GetPerformUseItemJson(bool isDaily, int32_t itemCode, int32_t amount,
                                          Json& object) const {
  if (!object.is_object()) object = Json::object();
  const int32_t used = amount == 0 ? 1 : amount;
  const int32_t before =
      CountedBefore(object, itemCode, m_Data.GetUserPerformUseItemCount(itemCode, isDaily));
  // The earlier entry was read above, so replacing it here loses nothing.
  object[Key(itemCode)] = GetItemJson(itemCode, engine::SaturatingAdd(before, used));
}

void PacketBuilder::GetPerformNodeJson(kIF type, Json& section, const Json& obtainMap,
                                       const std::vector<QtyData>& list) {
  if (!section.is_object()) section = Json::object();
  // Works on a copy of the daily part, which is written back at the end, so daily entries from an
  // earlier call on the same section are kept.
  Json daily = section.contains("DAILY_PERFORM") ? section["DAILY_PERFORM"] : Json::object();
  Perform& counters = m_Data.UserData().PERFORM;
  // Each use is counted twice, once for the day and once in total, and each count starts from its
  // own live value.
  auto addUseCounters = [&](const QtyData& use) {
    GetPerformUseItemJson(true, use.INDEX, use.QTY, Member(daily, "USE_ITEM"));
    GetPerformUseItemJson(false, use.INDEX, use.QTY, Member(section, "USE_ITEM"));
  };
  switch (type) {
    case kIF::ScheduleCount:
      // The increment changes the live counter and the packet together: a count of 4 becomes 5 in
      // both. Building the same packet twice therefore counts twice, which holds for each ++ in
      // this switch.
      section["SCHEDULE_COUNT"] = ++counters.SCHEDULE_COUNT;
      daily["SCHEDULE_COUNT"] = 1;
      break;
    case kIF::Story:
      if (!list.empty())
        Member(section, "STORY")[Key(list.front().INDEX)] = GetStoryJson(list.front().INDEX);
      break;
    case kIF::UseItem:
      for (const QtyData& use : list) addUseCounters(use);
      break;
    case kIF::PurchaseCostume:
      // Buying a costume also counts as equipping one, and only the first list entry is counted as
      // used.
      section["EQUIP_COSTUME_COUNT"] = ++counters.EQUIP_COSTUME_COUNT;
      section["PURCHASE_COSTUME_COUNT"] = ++counters.PURCHASE_COSTUME_COUNT;
      if (!list.empty()) addUseCounters(list.front());
      break;
    case kIF::NecessityCount:
      section["NECESSITY_COUNT"] = ++counters.NECESSITY_COUNT;
      break;
    case kIF::EquipTool:
      section["EQUIP_TOOL_COUNT"] = ++counters.EQUIP_TOOL_COUNT;
      break;
    case kIF::EquipCostume:
      section["EQUIP_COSTUME_COUNT"] = ++counters.EQUIP_COSTUME_COUNT;
      break;
    case kIF::ObtainItem:
      if (obtainMap.is_object() && !obtainMap.empty()) {
        Json& obtained = Member(section, "OBTAIN_ITEM");
        // The map already holds absolute counts from GetPerformObtainItemJson, so entries are
        // copied over and not added up.
        for (const auto& [code, entry] : obtainMap.items()) obtained[code] = entry;
      }
      break;
    default:
      break;
  }
  if (!daily.empty()) section["DAILY_PERFORM"] = daily;
}

int32_t PacketBuilder::ItemAmount(const Json& packet, int32_t itemCode) const {
  auto items = packet.find("ITEM");
  if (items != packet.end() && items->is_object()) {
    auto entry = items->find(Key(itemCode));
    // An entry in the packet wins over the live count, even when its amount is 0. A null entry is
    // not an object and falls through to the live count.
    if (entry != items->end() && entry->is_object()) return entry->value("QTY", 0);
  }
  return m_Data.GetUserItemCount(itemCode);
}

int32_t PacketBuilder::AddItemChange(Json& packet, int32_t itemCode, int32_t change) const {
  // Read before the entry is replaced. Callers need this amount for the item log, and `change` may
  // be negative.
  const int32_t before = ItemAmount(packet, itemCode);
  SetEntry(packet, "ITEM", itemCode, GetItemJson(itemCode, before + change));
  return before;
}

void PacketBuilder::SetEntry(Json& packet, std::string_view section, int32_t key, Json entry) {
  Member(packet, section)[Key(key)] = std::move(entry);
}

void PacketBuilder::AddInitItemsReset(Json& packet) const {
  for (const Item& owned : m_Data.UserData().ITEM) {
    if (Tables().GetIsInitItem(owned.ITEM_CODE)) {
      SetEntry(packet, "ITEM", owned.ITEM_CODE, GetItemJson(owned.ITEM_CODE, 0));
    }
  }
}

void PacketBuilder::AddRunReset(Json& packet) const {
  const UserData& user = m_Data.UserData();
  packet["COSTUME"] = {{"ITEM_CODE", static_cast<int32_t>(kITEM::BasicCostume)}, {"DT", m_Now}};
  packet["TOOL"] = {{"ITEM_CODE", 0}, {"DT", m_Now}};
  // Schedules and stories are cleared entry by entry: each live index gets a null of its own.
  for (const Schedule& schedule : user.SCHEDULE)
    SetEntry(packet, "SCHEDULE", schedule.INDEX, nullptr);
  for (const IndexData& story : user.STORY) SetEntry(packet, "STORY", story.INDEX, nullptr);
  packet["DATE"] = 0;
  // The ordinary stats go to 0, while the life stats below go to their table default. Both loops
  // write to STATE, so for an index in both enums the second would win.
  for (kSTAT_TYPE stat : engine::EnumValues<kSTAT_TYPE>()) {
    const int32_t index = static_cast<int32_t>(stat);
    SetEntry(packet, "STATE", index, {{"INDEX", index}, {"QTY", 0}, {"DT", m_Now}});
  }
  for (kLIFE_STAT_TYPE stat : engine::EnumValues<kLIFE_STAT_TYPE>()) {
    const int32_t index = static_cast<int32_t>(stat);
    SetEntry(packet, "STATE", index, {{"INDEX", index}, {"QTY", Tables().GetDefaultStat(index)}});
  }
  AddInitItemsReset(packet);
}

void PacketBuilder::CarrySection(Json& packet, std::string_view name, Json section) {
  // Leaves the packet untouched for an empty section, so no empty object replaces one that is
  // already there.
  if (section.is_object() && !section.empty()) packet[name] = std::move(section);
}

int32_t PacketBuilder::AddObtainedItem(Json& packet, Json& obtainMap, int32_t itemCode,
                                       int32_t amount) const {
  if (!obtainMap.is_object()) obtainMap = Json::object();
  // Two separate tallies are kept, the count ever obtained and the amount owned. With 20 obtained,
  // 5 owned and an amount of 3, the map gets 23, ITEM gets 8 and 5 is returned.
  obtainMap[Key(itemCode)] = GetPerformObtainItemJson(itemCode, amount, obtainMap);
  return AddItemChange(packet, itemCode, amount);
}

void PacketBuilder::AddObtainSection(Json& packet, const Json& obtainMap) {
  if (!obtainMap.is_object() || obtainMap.empty()) return;
  // Starts from the PERFORM section already in the packet, so counters added earlier survive when
  // the section is written back.
  Json section = packet.contains("PERFORM") ? packet["PERFORM"] : Json::object();
  GetPerformNodeJson(kIF::ObtainItem, section, obtainMap);
  packet["PERFORM"] = std::move(section);
}
