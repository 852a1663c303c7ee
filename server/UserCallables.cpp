// get_user_data, set_user_data and set_user_active_dt: the game's view of its user document.
#include "server/Backend.h"
#include "server/Callables.h"
#include "server/UserDocument.h"

namespace server {
namespace {

Reply ErrorResult(int code) {
  return ResultReply(Json{{"ERROR", code}});
}

// The payload's `UUID` must name the caller; a call never reaches another user's document.
bool IsCallersOwn(const CallContext& context) {
  return TextMember(context.data, "UUID") == context.userId;
}

void Connect(DocumentStore::Record& record, const ConnectionStamp& stamp) {
  const std::int64_t today = LocalDay(stamp);
  if (NeedsSetUp(record.body)) {
    record.body = NewUserDocument(stamp, record.body);
  } else {
    StampConnection(record.body, stamp);
    if (record.connectDay != today) RollDailyCounters(record.body);
  }
  record.connectDay = today;
}

Reply GetUserData(CallContext& context) {
  if (!IsCallersOwn(context)) return ErrorResult(kErrorUserMismatch);
  const auto localMs =
      context.data.contains("LOCAL_DT") ? ReadInteger(context.data["LOCAL_DT"]) : std::nullopt;
  if (!localMs) return ErrorResult(kErrorBadRequest);
  const ConnectionStamp stamp{Backend::NowMs(), *localMs};
  Json document;
  context.backend.Documents().Update(context.userId, [&](DocumentStore::Record& record) {
    Connect(record, stamp);
    document = record.body;
  });
  return ResultReply(document);
}

Reply SetUserData(CallContext& context) {
  if (!IsCallersOwn(context)) return ErrorResult(kErrorUserMismatch);
  // `DT` is the client's copy of the document's time stamp; any value is accepted.
  const auto packet =
      ParseLimitedJson(TextMember(context.data, "PACKET"), context.backend.Settings().maxJsonDepth);
  if (!packet || !packet->is_object()) return ErrorResult(kErrorBadRequest);
  Json echo;
  context.backend.Documents().Update(context.userId, [&](DocumentStore::Record& record) {
    AppliedPacket applied = ApplyPacket(record.body, *packet);
    if (applied.dropsAccount) {
      ForgetSetUp(record.body);
      record.connectDay.reset();
    }
    echo = std::move(applied.echo);
  });
  return ResultReply(echo);
}

Reply SetUserActiveDt(CallContext& context) {
  if (!IsCallersOwn(context)) return ErrorResult(kErrorUserMismatch);
  const auto activeMs =
      context.data.contains("PACKET") ? ReadInteger(context.data["PACKET"]) : std::nullopt;
  if (!activeMs) return ErrorResult(kErrorBadRequest);
  context.backend.Documents().Update(
      context.userId, [&](DocumentStore::Record& record) { record.body["ACTIVE_DT"] = *activeMs; });
  return ResultReply(Json{{"ERROR", kErrorNone}, {"ACTIVE_DT", *activeMs}});
}

}  // namespace

void AddUserCallables(std::map<std::string, Callable>& table) {
  table["get_user_data"] = {CallAccess::User, &GetUserData};
  table["set_user_data"] = {CallAccess::User, &SetUserData};
  table["set_user_active_dt"] = {CallAccess::User, &SetUserActiveDt};
}

}  // namespace server
