/*
 * Turns game moments into named analytics events and passes them to FacebookManager. Most methods
 * list their own parameters, add the schedule day and call SendWithProgress, which appends the
 * common progress block and sends through EventLog under the enum member's name. The banner event
 * goes out without that block, and offerwall events form their name from the offerwall type.
 * Events that report the planned schedules are dropped when the plan is incomplete. The events
 * built here are all sent as not immediate, so they wait in FacebookManager's queue.
 */
#include "services/analytics/AppEventManager.h"

#include <optional>

#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "services/analytics/FacebookManager.h"

namespace Quillmark {
namespace {

// Slot orders run from 0 to 2 and are reported as schedule_1 to schedule_3.
constexpr int32_t kSCHEDULE_SLOTS = 3;
constexpr int32_t kDIA = 100;
constexpr int32_t kCOIN = 101;
constexpr double kSECONDS_PER_DAY = 86400;

std::int64_t ScheduleDay() {
  return DataManager::Instance()->UserData().DATE;
}

// The schedule row's event text of each planned slot; none when a slot or its row is missing.
std::optional<AppEventParams> PlannedSchedules() {
  const UserData& user = DataManager::Instance()->UserData();
  AppEventParams params;
  for (int32_t order = 0; order < kSCHEDULE_SLOTS; ++order) {
    const ScheduleList* planned = nullptr;
    for (const ScheduleList& entry : user.SCHEDULE_LIST) {
      // The loop does not stop at a match, so with two entries of the same ORDER the later one
      // counts. The pointer refers into the user's list and is used only within this pass.
      if (entry.ORDER == order) planned = &entry;
    }
    const ScheduleData* row =
        planned ? TableManager::Instance()->GetScheduleData(planned->INDEX) : nullptr;
    // One gap discards the slots already gathered, so callers get three schedules or none.
    if (!row) return std::nullopt;
    // The number in the key is one above the slot order: order 0 gives schedule_1.
    params.push_back({"schedule_" + std::to_string(order + 1), row->APP_EVENT});
  }
  return params;
}

// These texts are the values sent as the event's type, separate from the enum names; StateDanger,
// for one, is sent with a space in it.
std::string ButtonText(AppEventManager::kBUTTON_TYPE type) {
  using kBUTTON_TYPE = AppEventManager::kBUTTON_TYPE;
  switch (type) {
    case kBUTTON_TYPE::Offer:
      return "offer";
    case kBUTTON_TYPE::Gallery:
      return "gallery";
    case kBUTTON_TYPE::Perform:
      return "perform";
    case kBUTTON_TYPE::Dia:
      return "dia";
    case kBUTTON_TYPE::Coin:
      return "coin";
    case kBUTTON_TYPE::Mail:
      return "mail";
    case kBUTTON_TYPE::State:
      return "state";
    case kBUTTON_TYPE::Costume:
      return "costume";
    case kBUTTON_TYPE::Store:
      return "store";
    case kBUTTON_TYPE::Play:
      return "play";
    case kBUTTON_TYPE::Setting:
      return "setting";
    case kBUTTON_TYPE::StateDanger:
      return "state danger";
    // Ad and Bag have no case and end here; ButtonEventLog still sends their event, with an empty
    // type.
    default:
      return "";
  }
}

// Called before the planned schedules are appended, so the day stands ahead of schedule_1 in the
// parameter list.
void AddRunProgress(AppEventParams& params) {
  params.push_back({"schedule_day", ScheduleDay()});
}

}  // namespace

void AppEventManager::IngameBanner(const std::string& name, bool isTouchBanner) {
  AppEventParams params;
  params.push_back({"banner_click", name});
  // The two parameters are opposites: a touched banner reports popup_close "no", a popup left
  // without a touch "yes".
  params.push_back({"popup_close", isTouchBanner ? "no" : "yes"});
  // Play time is reported in whole days, and the cast cuts off the fraction: 129600 seconds are
  // 1.5 days and send 1, while less than 86400 seconds send 0.
  params.push_back({"play_time", static_cast<std::int64_t>(GetPlayTime() / kSECONDS_PER_DAY)});
  EventLog(std::string(engine::EnumName(kEVENT_TYPE::Ingame_banner)), std::move(params), false);
}

void AppEventManager::Lobby() {
  SendWithProgress(kEVENT_TYPE::Lobby, {});
}

void AppEventManager::Schedule(bool isFinish) {
  std::optional<AppEventParams> planned = PlannedSchedules();
  // Start and finish follow the same rule: without a full plan neither is sent.
  if (!planned) return;
  AppEventParams params;
  AddRunProgress(params);
  params.insert(params.end(), planned->begin(), planned->end());
  SendWithProgress(isFinish ? kEVENT_TYPE::Schedule_finish : kEVENT_TYPE::Schedule_start,
                   std::move(params));
}

void AppEventManager::Ending(const std::string& storyName) {
  // Unlike most events here, this one carries no schedule day, only the ending and the progress
  // block.
  SendWithProgress(kEVENT_TYPE::Ending, {{"ending_type", storyName}});
}

void AppEventManager::LoveEvent(const std::string& storyName) {
  AppEventParams params{{"love_event_type", storyName}};
  AddRunProgress(params);
  SendWithProgress(kEVENT_TYPE::Love_event, std::move(params));
}

void AppEventManager::GameOver(const std::string& storyName, kRESURRECTION_TYPE type) {
  std::optional<AppEventParams> planned = PlannedSchedules();
  if (!planned) return;
  AppEventParams params{{"game_over_type", storyName},
                        {"resurrection_type", std::string(engine::EnumName(type))}};
  AddRunProgress(params);
  params.insert(params.end(), planned->begin(), planned->end());
  SendWithProgress(kEVENT_TYPE::Game_over, std::move(params));
}

void AppEventManager::Payment(const std::string& shopEvent) {
  // AssetUse uses the same payment_type key; only the event name tells a payment from a use of
  // coin or dia.
  AppEventParams params{{"payment_type", shopEvent}};
  AddRunProgress(params);
  SendWithProgress(kEVENT_TYPE::Payment_coin, std::move(params));
}

void AppEventManager::AssetUse(const std::string& shopEvent, bool isDia) {
  AppEventParams params{{"payment_type", shopEvent}};
  AddRunProgress(params);
  SendWithProgress(isDia ? kEVENT_TYPE::Dia_use : kEVENT_TYPE::Coin_use, std::move(params));
}

void AppEventManager::AssetUse(const ShopData& row) {
  // The second argument picks the event: a price in item 100 passes true and sends Dia_use, one in
  // item 101 passes false and sends Coin_use.
  if (row.PAY.ITEM_CODE == kDIA || row.PAY.ITEM_CODE == kCOIN) {
    AssetUse(row.APP_EVENT, row.PAY.ITEM_CODE == kDIA);
  }
}

void AppEventManager::ItemUse(const std::string& itemEvent) {
  AppEventParams params{{"item_type", itemEvent}};
  AddRunProgress(params);
  SendWithProgress(kEVENT_TYPE::Item_use, std::move(params));
}

void AppEventManager::ButtonEventLog(kBUTTON_TYPE type) {
  AppEventParams params{{"type", ButtonText(type)}};
  AddRunProgress(params);
  SendWithProgress(kEVENT_TYPE::Lobby_button_click, std::move(params));
}

void AppEventManager::Perform(const std::string& performEvent) {
  AppEventParams params{{"perform_type", performEvent}};
  AddRunProgress(params);
  SendWithProgress(kEVENT_TYPE::Perform, std::move(params));
}

void AppEventManager::OfferwallEvent(kOFFERWALL_TYPE type) {
  AppEventParams params;
  // The progress block is added here because SendWithProgress accepts only kEVENT_TYPE members,
  // and this name is built from another enum.
  AddCommonInfo(params);
  EventLog(GetOfferWallName(type), std::move(params), false);
}

std::string AppEventManager::GetOfferWallName(kOFFERWALL_TYPE type) {
  return kOFFERWALL_NAME + std::string(engine::EnumName(type));
}

void AppEventManager::EventLog(const std::string& name, AppEventParams params, bool isImmediate) {
  // The value to sum is 0 for each event that passes here; amounts travel in the parameters, if at
  // all.
  FacebookManager::Instance()->LogAppEvent(name, 0, std::move(params), isImmediate);
}

void AppEventManager::SendWithProgress(kEVENT_TYPE type, AppEventParams params) {
  // The block is appended after the event's own parameters, and params is a by-value copy, so the
  // caller's list is not changed.
  AddCommonInfo(params);
  EventLog(std::string(engine::EnumName(type)), std::move(params), false);
}

}  // namespace Quillmark
