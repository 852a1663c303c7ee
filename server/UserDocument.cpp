#include "server/UserDocument.h"

#include <array>
#include <cmath>

#include "server/MergePatch.h"

namespace server {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::array<std::string_view, 8> kServerOwned = {
    "BANNED", "IS_DO_NOT_SELL", "DT", "GENERATION_DT", "CONNECT_COUNT", "GMT", "ERROR", "RESULT"};
constexpr std::array<std::string_view, 4> kSetUpMembers = {"DT", "GENERATION_DT", "CONNECT_COUNT",
                                                           "GMT"};

// The device's offset from UTC in hours, to the nearest quarter hour.
double OffsetHours(const ConnectionStamp& stamp) {
  const double quarters =
      std::round(static_cast<double>(stamp.localMs - stamp.nowUtcMs) / (kDayMs / 96.0));
  return quarters / 4.0;
}

Json EmptyDailyCounters() {
  return Json{{"CONNECT_COUNT", 1},
              {"SCHEDULE_COUNT", 0},
              {"USE_ITEM", Json::object()},
              {"FINISH_PERFORM", Json::object()}};
}

}  // namespace

bool IsServerOwnedMember(std::string_view name) {
  for (const auto owned : kServerOwned) {
    if (owned == name) return true;
  }
  return false;
}

std::int64_t LocalDay(const ConnectionStamp& stamp) {
  // Floor division, so times before 1970 still fall on the right day.
  std::int64_t day = stamp.localMs / kDayMs;
  if (stamp.localMs % kDayMs < 0) --day;
  return day;
}

Json NewUserDocument(const ConnectionStamp& stamp, const Json& kept) {
  Json document = {{"DT", stamp.nowUtcMs},
                   {"GENERATION_DT", stamp.nowUtcMs},
                   {"CONNECT_COUNT", 1},
                   {"BANNED", false},
                   {"GMT", OffsetHours(stamp)}};
  for (const auto& [key, value] : kept.items()) document[key] = value;
  return document;
}

bool NeedsSetUp(const Json& document) {
  return !document.is_object() || !document.contains("GENERATION_DT");
}

void StampConnection(Json& document, const ConnectionStamp& stamp) {
  document["DT"] = stamp.nowUtcMs;
  document["GMT"] = OffsetHours(stamp);
}

void RollDailyCounters(Json& document) {
  const auto connected = ReadInteger(document.value("CONNECT_COUNT", Json(0))).value_or(0) + 1;
  document["CONNECT_COUNT"] = connected;
  Json& perform = document["PERFORM"];
  if (!perform.is_object()) perform = Json::object();
  perform["CONNECT_COUNT"] = connected;
  perform["DAILY_PERFORM"] = EmptyDailyCounters();
}

AppliedPacket ApplyPacket(Json& document, const Json& packet) {
  AppliedPacket applied;
  applied.echo = Json{{"ERROR", kErrorNone}};
  for (const auto& [key, value] : packet.items()) {
    if (IsServerOwnedMember(key)) {
      if (key == "DT" && value.is_null()) applied.dropsAccount = true;
      continue;
    }
    if (value.is_null()) {
      document.erase(key);
    } else {
      ApplyMergePatch(document[key], value);
    }
    applied.echo[key] = value;
  }
  return applied;
}

void ForgetSetUp(Json& document) {
  for (const auto member : kSetUpMembers) document.erase(std::string(member));
}

}  // namespace server
