// get_user_data, set_user_data and set_user_active_dt: the game's view of its user document.
#include "server/Backend.h"
#include "server/Callables.h"
#include "server/PlayerName.h"
#include "server/UserDocument.h"

namespace server {
namespace {

constexpr std::size_t kMaxWriterLength = 64;

Reply ErrorResult(int code) {
  return ResultReply(Json{{"ERROR", code}});
}

// A name the game could not have let the player enter is refused with the whole packet.
bool HasRefusedName(const Json& packet) {
  const auto name = packet.find("NAME");
  return name != packet.end() && name->is_string() &&
         !IsAllowedPlayerName(name->get_ref<const std::string&>());
}

// The payload's `UUID` must name the caller; a call never reaches another user's document.
bool IsCallersOwn(const CallContext& context) {
  return TextMember(context.data, "UUID") == context.userId;
}

std::optional<std::int64_t> IntegerMember(const CallContext& context, const char* name) {
  return context.data.contains(name) ? ReadInteger(context.data[name]) : std::nullopt;
}

// The client run that numbers its changes (`WRITER`) and, on a change, the change's number
// (`SEQ`). Callers without them are not ordered.
struct ChangeOrder {
  std::string writer;
  std::int64_t sequence = 0;
};

// None with `valid` false when the members are there but malformed.
std::optional<ChangeOrder> ReadChangeOrder(const CallContext& context, bool needsSequence,
                                           bool& valid) {
  valid = true;
  if (!context.data.contains("WRITER")) return std::nullopt;
  ChangeOrder order{TextMember(context.data, "WRITER")};
  const auto sequence = IntegerMember(context, "SEQ");
  valid = !order.writer.empty() && order.writer.size() <= kMaxWriterLength &&
          (!needsSequence || (sequence && *sequence > 0));
  if (!valid) return std::nullopt;
  order.sequence = sequence.value_or(0);
  return order;
}

void Connect(DocumentStore::Record& record, const ConnectionStamp& stamp) {
  const std::int64_t today = LocalDay(stamp);
  if (NeedsSetUp(record.body)) {
    record.body = NewUserDocument(stamp, record.body);
  } else {
    StampConnection(record.body, stamp);
    // The day only moves forward: a device clock set back and forth rolls nothing over.
    if (record.connectDay && today <= *record.connectDay) return;
    RollDailyCounters(record.body);
  }
  record.connectDay = today;
}

Reply GetUserData(CallContext& context) {
  if (!IsCallersOwn(context)) return ErrorResult(kErrorUserMismatch);
  const auto localMs = IntegerMember(context, "LOCAL_DT");
  if (!localMs) return ErrorResult(kErrorBadRequest);
  const ConnectionStamp stamp{context.backend.Now(), *localMs};
  if (!HasRealTimeZoneOffset(stamp)) return ErrorResult(kErrorBadRequest);
  bool valid = true;
  const auto order = ReadChangeOrder(context, false, valid);
  if (!valid) return ErrorResult(kErrorBadRequest);
  Json document;
  const bool stored =
      context.backend.Documents().Update(context.userId, [&](DocumentStore::Record& record) {
        if (order) context.backend.Sequences().TakeOver(context.session, order->writer);
        Connect(record, stamp);
        document = record.body;
      });
  if (!stored) return ErrorResult(kErrorDocumentTooLarge);
  return ResultReply(document);
}

Reply SetUserData(CallContext& context) {
  if (!IsCallersOwn(context)) return ErrorResult(kErrorUserMismatch);
  // `DT` is the client's copy of the document's time stamp; any value is accepted.
  const auto packet =
      ParseLimitedJson(TextMember(context.data, "PACKET"), context.backend.Settings().maxJsonDepth);
  bool valid = true;
  const auto order = ReadChangeOrder(context, true, valid);
  if (!packet || !packet->is_object() || !valid || HasRefusedName(*packet)) {
    return ErrorResult(kErrorBadRequest);
  }
  Json echo;
  const bool stored =
      context.backend.Documents().Update(context.userId, [&](DocumentStore::Record& record) {
        if (order &&
            context.backend.Sequences().Claim(context.session, order->writer, order->sequence) ==
                ChangeSequences::Verdict::Stale) {
          echo = PacketEcho(*packet);
          return;
        }
        AppliedPacket applied = ApplyPacket(record.body, *packet);
        if (applied.dropsAccount) {
          ForgetSetUp(record.body);
          record.connectDay.reset();
        }
        echo = std::move(applied.echo);
      });
  // Refused whole, its number unclaimed: the player's retry meets the same answer.
  if (!stored) return ErrorResult(kErrorDocumentTooLarge);
  return ResultReply(echo);
}

Reply SetUserActiveDt(CallContext& context) {
  if (!IsCallersOwn(context)) return ErrorResult(kErrorUserMismatch);
  const auto activeMs = IntegerMember(context, "PACKET");
  if (!activeMs) return ErrorResult(kErrorBadRequest);
  const bool stored = context.backend.Documents().Update(
      context.userId, [&](DocumentStore::Record& record) { record.body["ACTIVE_DT"] = *activeMs; });
  if (!stored) return ErrorResult(kErrorDocumentTooLarge);
  return ResultReply(Json{{"ERROR", kErrorNone}, {"ACTIVE_DT", *activeMs}});
}

}  // namespace

void AddUserCallables(std::map<std::string, Callable>& table) {
  table["get_user_data"] = {CallAccess::User, &GetUserData};
  table["set_user_data"] = {CallAccess::User, &SetUserData};
  table["set_user_active_dt"] = {CallAccess::User, &SetUserActiveDt};
}

}  // namespace server
