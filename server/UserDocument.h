#pragma once

#include <cstdint>
#include <string_view>

#include "server/Json.h"

namespace server {

// "ERROR" codes of callable replies.
inline constexpr int kErrorNone = 0;
inline constexpr int kErrorBadRequest = 1;
inline constexpr int kErrorUserMismatch = 2;
inline constexpr int kErrorDocumentTooLarge = 3;
inline constexpr int kErrorUnknown = 9999;

// Members only the server writes; a packet that names one leaves it as it is. "ERROR" and
// "RESULT" are reserved for the reply itself.
bool IsServerOwnedMember(std::string_view name);

// One get_user_data call: the server's time and the device's local time (UTC milliseconds
// shifted by the device's offset).
struct ConnectionStamp {
  std::int64_t nowUtcMs = 0;
  std::int64_t localMs = 0;
};

// The device's offset lies within the real time zones (UTC-12 to UTC+14) with some slack for a
// device clock that is a little off; any other local time is refused before it is used.
bool HasRealTimeZoneOffset(const ConnectionStamp& stamp);

// The calendar day of the device at the stamp.
std::int64_t LocalDay(const ConnectionStamp& stamp);

// A document for an account the server treats as new: the server's members, then whatever the
// account kept through a drop (`kept`, an object).
Json NewUserDocument(const ConnectionStamp& stamp, const Json& kept);

// True when the document has not been set up for its account (never, or since a drop).
bool NeedsSetUp(const Json& document);

// Stamps `DT` and `GMT` for a connection.
void StampConnection(Json& document, const ConnectionStamp& stamp);

// The first connection of a new local day: one more connected day, daily counters from zero.
void RollDailyCounters(Json& document);

struct AppliedPacket {
  // {"ERROR": 0} followed by every section the packet changed, exactly as sent.
  Json echo;
  // The packet asked to drop the account (it sets `DT` to null).
  bool dropsAccount = false;
};

// Applies a change packet (an object) as a merge patch, skipping server-owned members.
AppliedPacket ApplyPacket(Json& document, const Json& packet);
// The reply of a packet, without applying it (a repeat answers as the first time).
Json PacketEcho(const Json& packet);

// After an account drop: removes the server's bookkeeping members so the next connection sets
// the document up as new. `BANNED` and `IS_DO_NOT_SELL` stay with the account.
void ForgetSetUp(Json& document);

}  // namespace server
