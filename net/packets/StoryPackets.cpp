/*
 * Builds the packet that records a finished story and what it changes in the user data.
 * FinishStoryPacket branches on the story type: an EndSchedule story takes its stats and items
 * from the ledger, while other types take them from the story's own reward list. Fields for the
 * running schedule are gathered in a separate object and carried into SCHEDULE_ACTIVE last.
 * Building is not free of side effects, since ending a schedule also advances the local slot.
 */
#include <algorithm>
#include <string>

#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"
#include "engine/core/Log.h"
#include "net/packets/PacketBuilder.h"

namespace {

using Json = engine::Json;
using kSTORY = StorySeqTableData::kTYPE;

constexpr int32_t kCOIN = static_cast<int32_t>(kITEM::Coin);
constexpr int32_t kPLAN_SIZE = 3;
constexpr int32_t kDAYS_PER_SCHEDULE = 3;

}  // namespace

Json PacketBuilder::FinishStoryPacket(const StorySeqTableData& story) {
  Json packet = Json::object();
  // A NormalEnding story gets no STORY entry; its packet goes through AddRunReset below instead.
  if (story.TYPE != kSTORY::NormalEnding)
    SetEntry(packet, "STORY", story.INDEX, GetStoryJson(story.INDEX));
  Json perform;
  GetPerformNodeJson(PerformIfData::kTYPE::Story, perform, {}, {{story.INDEX, 0}});
  packet["PERFORM"] = perform;

  Json active = Json::object();
  switch (story.TYPE) {
    case kSTORY::NormalEnding:
      active["NORMAL_ENDING_STORY_INDEX"] = 0;
      AddRunReset(packet);
      break;
    case kSTORY::Search:
      active["SEARCH_STORY_INDEX"] = 0;
      active["END_STORY_INDEX"] = m_Data.Ledger().EndStoryIndex();
      break;
    case kSTORY::EndSchedule:
      AddScheduleEnd(packet, active);
      break;
    default:
      break;
  }
  // AddScheduleEnd has already written the obtained section for EndSchedule, so the story's reward
  // list is not read for that type.
  if (story.TYPE != kSTORY::EndSchedule) AddStoryRewards(packet, story);
  // Must follow the switch and AddScheduleEnd, which fill the object being carried.
  CarrySection(packet, "SCHEDULE_ACTIVE", active);
  return packet;
}

// Call once per finished schedule: every call moves user.SCHEDULE_ACTIVE.ORDER on by one.
void PacketBuilder::AddScheduleEnd(Json& packet, Json& active) {
  UserData& user = m_Data.UserData();
  Json obtained = Json::object();
  for (const Item& change : m_Data.Ledger().ItemDataList()) {
    if (change.ITEM_CODE == kCOIN) {
      // Coins gained add to the advert reward total, so 50 held and a change of 20 send 70. A zero
      // or negative coin change goes out as a plain item change and is not listed as obtained.
      if (change.QTY > 0) {
        active["AD_REWARD_QTY"] = user.SCHEDULE_ACTIVE.AD_REWARD_QTY + change.QTY;
        AddObtainedItem(packet, obtained, change.ITEM_CODE, change.QTY);
      } else {
        AddItemChange(packet, change.ITEM_CODE, change.QTY);
      }
      continue;
    }
    Json& planItems = active["ITEM"];
    // The object is made at the first item that is not a coin, so a ledger with coins alone sends
    // no ITEM key.
    if (!planItems.is_object()) planItems = Json::object();
    // The packet carries the new total, not the change: 2 already counted and 3 gained send 5. The
    // obtained list below receives the 3.
    planItems[std::to_string(change.ITEM_CODE)] = GetItemJson(
        change.ITEM_CODE, m_Data.GetUserScheduleRewardCount(change.ITEM_CODE) + change.QTY);
    AddObtainedItem(packet, obtained, change.ITEM_CODE, change.QTY);
  }
  AddObtainSection(packet, obtained);
  for (const ScheduleStatData& change : m_Data.Ledger().StateDataList()) {
    SetEntry(packet, "STATE", change.INDEX,
             GetStatJson(change.INDEX, m_Data.GetUserStat(change.INDEX, false) + change.QTY));
  }
  packet["DATE"] = user.DATE + kDAYS_PER_SCHEDULE;
  // Runs before ORDER is advanced, because it looks up the schedule at the running position.
  AddPlayedSchedule(packet);

  // The slot moves on locally at once; the merge of the reply settles the rest.
  const int32_t next = ++user.SCHEDULE_ACTIVE.ORDER;
  // With ORDER at 1, next is 2 and is sent as it is. With ORDER at 2, next is 3, the plan is over,
  // and the packet clears the list and sends -1 while the local ORDER holds 3.
  if (next >= kPLAN_SIZE) {
    packet["SCHEDULE_LIST"] = nullptr;
    active["ORDER"] = -1;
  } else {
    active["ORDER"] = next;
  }
  active["FINISH_COUNT"] = 0;
  active["SUCCESS_COUNT"] = 0;
  active["END_STORY_INDEX"] = 0;
}

void PacketBuilder::AddPlayedSchedule(Json& packet) const {
  const int32_t index = m_Data.GetUserScheduleActiveIndex();
  // Without a running schedule the packet just lacks its SCHEDULE entry; the rest of the schedule
  // end is still built.
  if (index < 0) {
    engine::Log::Warning("packets: the plan has no schedule at the running position");
    return;
  }
  const UserData& user = m_Data.UserData();
  auto played = std::find_if(user.SCHEDULE.begin(), user.SCHEDULE.end(),
                             [index](const Schedule& schedule) { return schedule.INDEX == index; });
  // A schedule played before sends only its raised count, for example 6 to 9. A first play starts
  // at 3 and also sends the group code, or 0 when the table has no row.
  if (played != user.SCHEDULE.end()) {
    SetEntry(packet, "SCHEDULE", index,
             {{"INDEX", index}, {"COUNT", played->COUNT + kDAYS_PER_SCHEDULE}});
    return;
  }
  const ScheduleData* row = TableManager::Instance()->GetScheduleData(index);
  SetEntry(
      packet, "SCHEDULE", index,
      {{"INDEX", index}, {"GROUP_CODE", row ? row->GROUP_CODE : 0}, {"COUNT", kDAYS_PER_SCHEDULE}});
}

// Stat rewards are sent as new totals and item rewards as the quantity gained; other reward types
// are passed over.
void PacketBuilder::AddStoryRewards(Json& packet, const StorySeqTableData& story) {
  Json obtained = Json::object();
  for (const RewardData& reward : story.REWARD) {
    if (reward.TYPE == RewardData::kREWARD_TYPE::Stat) {
      SetEntry(packet, "STATE", reward.INDEX,
               GetStatJson(reward.INDEX, m_Data.GetUserStat(reward.INDEX, false) + reward.QTY));
    } else if (reward.TYPE == RewardData::kREWARD_TYPE::Item) {
      AddObtainedItem(packet, obtained, reward.INDEX, reward.QTY);
    }
  }
  AddObtainSection(packet, obtained);
  if (story.TYPE == kSTORY::NormalEnding) AddInitItemsReset(packet);
}
