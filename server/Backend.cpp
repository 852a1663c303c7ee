/*
 * Turns parsed requests into replies, checking the caller and the input before calling the stores
 * that change data. Named calls go through the table of callables, which reach the stores through
 * the backend in their CallContext; sign-in, events, subscriptions and faults have methods of
 * their own. The stores share one database connection, and the constructor prepares the schema and
 * server data before a request can arrive. Refusals come back as replies with a status, while a
 * failed construction throws.
 */
#include "server/Backend.h"

#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/Callables.h"
#include "server/Crypto.h"
#include "server/Schema.h"

namespace server {
namespace {

constexpr std::size_t kMaxInstallationLength = 64;
constexpr std::size_t kMaxTopicLength = 128;
constexpr std::size_t kMaxEventNameLength = 64;
constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kHourMs = 60 * kMinuteMs;

Json ReadServerDataFile(const ServerSettings& settings) {
  // Without a configured file the server starts with both sections present but empty.
  if (settings.serverDataFile.empty()) {
    return Json{{"PLATFORM", Json::object()}, {"NOTICE", Json::object()}};
  }
  std::ifstream file(settings.serverDataFile, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  auto document = ParseLimitedJson(text.str(), settings.maxJsonDepth);
  // A file that could not be opened leaves the stream failed, and text that does not parse within
  // the depth limit gives no document. The exception leaves the Backend constructor, so no backend
  // exists without its data.
  if (!file || !document || !document->is_object()) {
    throw std::runtime_error("the server data file is not a JSON object: " +
                             settings.serverDataFile);
  }
  return *document;
}

// Accepts 1 to maxLength bytes of letters, digits and a few marks: "news-1.0" passes, while "a b",
// "a/b" and empty text fail.
bool IsNameText(const std::string& text, std::size_t maxLength) {
  if (text.empty() || text.size() > maxLength) return false;
  // The unsigned type matters: isalnum is undefined for the negative values a plain char may hold.
  for (const unsigned char c : text) {
    if (!std::isalnum(c) && c != '_' && c != '-' && c != '.' && c != '~' && c != '%') return false;
  }
  return true;
}

Reply Unauthenticated() {
  return ErrorReply(401, "UNAUTHENTICATED", "sign in first");
}
Reply Invalid(const std::string& message) {
  return ErrorReply(400, "INVALID_ARGUMENT", message);
}
Reply TooMany() {
  return ErrorReply(429, "RESOURCE_EXHAUSTED", "too many requests; try again later");
}

}  // namespace

// Members are initialized in the order the class declares them, so m_Settings and m_Db must stay
// declared before the stores, verifier and limiters that are built from them.
Backend::Backend(ServerSettings settings)
    : m_Settings(std::move(settings)),
      m_Db(m_Settings.databasePath),
      m_Accounts(m_Db, m_Settings.sessionIdleLimit.count()),
      m_Documents(m_Db, {m_Settings.maxDocumentBytes, m_Settings.maxDocumentMembers}),
      m_ServerData(m_Db),
      m_Events(m_Db),
      m_Sequences(m_Db),
      m_Verifier(m_Settings.providerSecrets),
      m_GuestSignUps(m_Settings.guestSignUpsPerHour, kHourMs),
      m_EventRate(m_Settings.eventsPerMinute, kMinuteMs) {
  // The tables must exist before the seeding below writes to them.
  CreateSchema(m_Db);
  m_ServerData.Seed(ReadServerDataFile(m_Settings));
}

std::int64_t Backend::NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// With no key configured nobody is an administrator; without the first test, a caller sending an
// empty key would match the empty setting.
bool Backend::IsAdministrator(const std::string& key) const {
  return !m_Settings.adminKey.empty() && ConstantTimeEquals(key, m_Settings.adminKey);
}

// Looks the callable up, applies a test fault, checks the data and the caller's access, then runs
// it. The session is resolved here, so a callable takes the user from its context and not from the
// payload.
Reply Backend::Call(const std::string& name, const std::string& bearer, const std::string& adminKey,
                    const Json& data) {
  const auto found = Callables().find(name);
  if (found == Callables().end()) return ErrorReply(404, "NOT_FOUND", "no such callable");
  // Faults come after the lookup, so an unknown name uses none up, but before the data and access
  // checks, so an injected failure also answers calls that would have been refused.
  if (auto faulted = ApplyCallFault(name)) return *faulted;
  if (!data.is_object()) return Invalid("data must be an object");
  std::string userId;
  std::string session;
  switch (found->second.access) {
    case CallAccess::Public:
      break;
    case CallAccess::User: {
      const auto user = m_Accounts.UserForToken(bearer, Now());
      if (!user) return Unauthenticated();
      userId = *user;
      // Callables get the token's hash as the session key and not the token itself.
      session = Sha256Hex(bearer);
      break;
    }
    case CallAccess::Administrator:
      if (!IsAdministrator(adminKey)) {
        return ErrorReply(403, "PERMISSION_DENIED", "administrator key required");
      }
      break;
  }
  // The context refers to the caller's data and lives on this stack frame, so a callable must not
  // keep a reference to it after returning.
  CallContext context{*this, userId, session, data};
  return found->second.run(context);
}

// A returned reply replaces the call; nullopt lets it go on as usual.
std::optional<Reply> Backend::ApplyCallFault(const std::string& name) {
  if (!m_Settings.testMode) return std::nullopt;
  const auto fault = m_Faults.TakeCall(name);
  if (!fault) return std::nullopt;
  switch (fault->mode) {
    case CallFaultMode::Fail:
      return ErrorReply(500, "INTERNAL", "injected failure");
    case CallFaultMode::Error:
      return ResultReply(Json{{"ERROR", fault->errorCode}});
    case CallFaultMode::Empty:
      return EmptyResultReply();
    case CallFaultMode::Delay:
      // A delayed call still runs: after the wait, nullopt sends it on to the normal checks.
      m_Faults.HoldFor(fault->delay);
      return std::nullopt;
    case CallFaultMode::NeverAnswer:
      // Blocks the request's thread until the injector releases it; only then does the 503 go out.
      m_Faults.HoldUntilReleased();
      return ErrorReply(503, "UNAVAILABLE", "released");
  }
  return std::nullopt;
}

// The limit is checked first, so a refused address creates no account.
Reply Backend::SignInGuest(const std::string& address) {
  if (!m_GuestSignUps.Allow(address, Now())) return TooMany();
  const auto session = m_Accounts.CreateGuest(Now());
  return Reply{200, Json{{"token", session.token}, {"user_id", session.userId}}};
}

// Fills `provider` even when the credential is refused, so callers need the returned subject
// before they may act on the provider name.
std::optional<std::string> Backend::ProviderSubject(const Json& body, std::string& provider) const {
  provider = TextMember(body, "provider");
  return m_Verifier.VerifiedSubject(provider, TextMember(body, "credential"), Now(),
                                    TextMember(body, "nonce"));
}

Reply Backend::SignInWithProvider(const Json& body) {
  std::string provider;
  const auto subject = ProviderSubject(body, provider);
  if (!subject) return ErrorReply(401, "INVALID_CREDENTIAL", "the credential was refused");
  const auto session = m_Accounts.SignInWithProvider(provider, *subject, Now());
  return Reply{200, Json{{"token", session.token}, {"user_id", session.userId}}};
}

Reply Backend::AccountReply(const std::string& userId) {
  return Reply{200, Json{{"user_id", userId}, {"providers", m_Accounts.LinkedProviders(userId)}}};
}

// The session is checked before the credential, and the provider list is read after linking, so
// the reply shows the account's state after the change.
Reply Backend::Link(const std::string& bearer, const Json& body) {
  const auto user = m_Accounts.UserForToken(bearer, Now());
  if (!user) return Unauthenticated();
  std::string provider;
  const auto subject = ProviderSubject(body, provider);
  if (!subject) return ErrorReply(401, "INVALID_CREDENTIAL", "the credential was refused");
  if (m_Accounts.Link(*user, provider, *subject) == AccountStore::LinkResult::TakenByOtherAccount) {
    return ErrorReply(409, "ALREADY_EXISTS", "the provider account belongs to another user");
  }
  return AccountReply(*user);
}

Reply Backend::Reload(const std::string& bearer) {
  const auto user = m_Accounts.UserForToken(bearer, Now());
  if (!user) return Unauthenticated();
  return AccountReply(*user);
}

// The token is not looked up first, so the reply does not tell whether it belonged to a session.
Reply Backend::SignOut(const std::string& bearer) {
  m_Accounts.Revoke(bearer);
  return Reply{};
}

// Requires a session, then valid names and bounded parameters, and counts the event against the
// user's rate last.
Reply Backend::LogEvent(const std::string& bearer, const Json& body) {
  const auto user = m_Accounts.UserForToken(bearer, Now());
  if (!user) return Unauthenticated();
  const std::string installation = TextMember(body, "installation");
  const std::string name = TextMember(body, "name");
  if (!IsNameText(installation, kMaxInstallationLength) || !IsNameText(name, kMaxEventNameLength)) {
    return Invalid("installation and name are required");
  }
  const auto found = body.find("params");
  // Missing parameters, or ones that are not an object, are logged as an empty object and do not
  // refuse the event.
  const Json params = found != body.end() && found->is_object() ? *found : Json::object();
  // size() counts only top-level members, so the limit on the serialized text is what bounds
  // nested values and long strings.
  if (params.size() > m_Settings.maxEventParams ||
      DumpJson(params).size() > m_Settings.maxEventParamsBytes) {
    return Invalid("too many or too large parameters");
  }
  // Counted after validation, so a malformed event does not use up the user's allowance for the
  // minute.
  if (!m_EventRate.Allow(*user, Now())) return TooMany();
  m_Events.Append({installation, *user, name, params, Now()});
  return Reply{};
}

// Subscriptions belong to an installation and not to a user; both directions apply the same name
// checks.
Reply Backend::SetSubscription(const Json& body, bool subscribe) {
  const std::string installation = TextMember(body, "installation");
  const std::string topic = TextMember(body, "topic");
  if (!IsNameText(installation, kMaxInstallationLength) || !IsNameText(topic, kMaxTopicLength)) {
    return Invalid("installation and topic are required");
  }
  if (subscribe) {
    m_Events.Subscribe(installation, topic);
  } else {
    m_Events.Unsubscribe(installation, topic);
  }
  return Reply{};
}

// Outside test mode the answer is 404 whatever the key, as if the route did not exist.
Reply Backend::AddFault(const std::string& adminKey, const Json& body) {
  if (!m_Settings.testMode) return ErrorReply(404, "NOT_FOUND", "not in test mode");
  if (!IsAdministrator(adminKey)) {
    return ErrorReply(403, "PERMISSION_DENIED", "administrator key required");
  }
  // The body is tried as a call fault first, so one that fits both kinds is added as a call fault
  // only.
  if (const auto call = CallFaultFromJson(body)) {
    m_Faults.Add(*call);
  } else if (const auto content = ContentFaultFromJson(body)) {
    m_Faults.Add(*content);
  } else {
    return Invalid("unknown fault");
  }
  return Reply{};
}

Reply Backend::ClearFaults(const std::string& adminKey) {
  if (!m_Settings.testMode) return ErrorReply(404, "NOT_FOUND", "not in test mode");
  if (!IsAdministrator(adminKey)) {
    return ErrorReply(403, "PERMISSION_DENIED", "administrator key required");
  }
  m_Faults.Clear();
  return Reply{};
}

}  // namespace server
