#include "server/UserDocument.h"

#include <array>
#include <cmath>

#include "server/MergePatch.h"

namespace server {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kHourMs = 3'600'000;
constexpr std::int64_t kEarliestOffsetMs = -12 * kHourMs;
constexpr std::int64_t kLatestOffsetMs = 14 * kHourMs;
constexpr std::int64_t kDeviceClockSlackMs = kHourMs;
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

// The packet's members a client may change. Packet keys are unique, so members go straight to
// the end instead of through the ordered object's linear lookup.
Json PacketChanges(const Json& packet) {
  Json changes = Json::object();
  auto& members = changes.get_ref<Json::object_t&>();
  for (const auto& [key, value] : packet.items()) {
    if (!IsServerOwnedMember(key)) members.Container::emplace_back(key, value);
  }
  return changes;
}

Json EmptyDailyCounters() {
  return Json{{"CONNECT_COUNT", 1},
              {"SCHEDULE_COUNT", 0},
              {"USE_ITEM", Json::object()},
              {"FINISH_PERFORM", Json::object()}};
}

// Days attended, as the total counter and the performance's, and fresh daily counters.
void StartAttendanceDay(Json& document, std::int64_t connected) {
  document["CONNECT_COUNT"] = connected;
  Json& perform = document["PERFORM"];
  if (!perform.is_object()) perform = Json::object();
  perform["CONNECT_COUNT"] = connected;
  perform["DAILY_PERFORM"] = EmptyDailyCounters();
}

}  // namespace

bool IsServerOwnedMember(std::string_view name) {
  for (const auto owned : kServerOwned) {
    if (owned == name) return true;
  }
  return false;
}

bool HasRealTimeZoneOffset(const ConnectionStamp& stamp) {
  // Compared without subtracting the device's number, which may be anything.
  return stamp.localMs >= stamp.nowUtcMs + kEarliestOffsetMs - kDeviceClockSlackMs &&
         stamp.localMs <= stamp.nowUtcMs + kLatestOffsetMs + kDeviceClockSlackMs;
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
  // The day the account is made is its first day attended.
  StartAttendanceDay(document, 1);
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
  StartAttendanceDay(document,
                     ReadInteger(document.value("CONNECT_COUNT", Json(0))).value_or(0) + 1);
}

AppliedPacket ApplyPacket(Json& document, const Json& packet) {
  AppliedPacket applied{PacketEcho(packet), false};
  const auto dt = packet.find("DT");
  applied.dropsAccount = dt != packet.end() && dt->is_null();
  ApplyMergePatch(document, PacketChanges(packet));
  return applied;
}

Json PacketEcho(const Json& packet) {
  Json echo{{"ERROR", kErrorNone}};
  auto& members = echo.get_ref<Json::object_t&>();
  Json changes = PacketChanges(packet);
  for (auto& member : changes.get_ref<Json::object_t&>()) {
    members.Container::emplace_back(member.first, std::move(member.second));
  }
  return echo;
}

void ForgetSetUp(Json& document) {
  for (const auto member : kSetUpMembers) document.erase(std::string(member));
}

}  // namespace server
