#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/AccountStore.h"
#include "server/ChangeSequences.h"
#include "server/Database.h"
#include "server/DocumentStore.h"
#include "server/EventLog.h"
#include "server/FaultInjector.h"
#include "server/ProviderVerifier.h"
#include "server/RateLimiter.h"
#include "server/Reply.h"
#include "server/ServerDataStore.h"
#include "server/ServerSettings.h"

namespace server {

// The backend without its transport. Protocol, as the HTTP routes carry it:
//   POST /call/<name>   body {"data": {key: text, ...}}, header "Authorization: Bearer <token>"
//                       (upload callables: header "X-Admin-Key: <key>").
//                       200 {"result": "<JSON text>"}, or an HTTP error {"error": {...}}.
//   POST /auth/guest                                          -> {"token", "user_id"}
//   POST /auth/provider {"provider", "credential"}            -> {"token", "user_id"}
//   POST /auth/link     {"provider", "credential"} (Bearer)   -> {"user_id", "providers"}
//   POST /auth/reload   (Bearer)                              -> {"user_id", "providers"}
//   POST /auth/signout  (Bearer)                              -> {}
//   POST /analytics/event {"installation", "name", "params"} (Bearer)
//   POST /messaging/subscribe, /messaging/unsubscribe {"installation", "topic"}
//   GET  /health, GET /content/<path>
//   POST /test/fault {fault} and /test/clear (test mode and administrator key only)
// The user of a callable is always the session's user; a payload `UUID` that differs from it
// is answered with a nonzero "ERROR".
class Backend {
 public:
  // Opens the database and seeds the server data. Throws std::runtime_error when it cannot.
  explicit Backend(ServerSettings settings);

  Reply Call(const std::string& name, const std::string& bearer, const std::string& adminKey,
             const Json& data);

  // `address`: the client's network address, which sign-ups are counted by.
  Reply SignInGuest(const std::string& address);
  Reply SignInWithProvider(const Json& body);
  Reply Link(const std::string& bearer, const Json& body);
  Reply Reload(const std::string& bearer);
  Reply SignOut(const std::string& bearer);

  Reply LogEvent(const std::string& bearer, const Json& body);
  Reply SetSubscription(const Json& body, bool subscribe);

  // Fault switch; refused unless the server runs in test mode with a matching admin key.
  Reply AddFault(const std::string& adminKey, const Json& body);
  Reply ClearFaults(const std::string& adminKey);

  // The content server's base address, set once before the first request; notice pictures
  // of the server data written as "{CONTENT}name.png" are served from it.
  void SetContentAddress(std::string address) { m_ContentAddress = std::move(address); }
  const std::string& ContentAddress() const { return m_ContentAddress; }

  bool IsAdministrator(const std::string& key) const;
  const ServerSettings& Settings() const { return m_Settings; }
  FaultInjector& Faults() { return m_Faults; }
  DocumentStore& Documents() { return m_Documents; }
  ServerDataStore& ServerData() { return m_ServerData; }
  EventLog& Events() { return m_Events; }
  // Only inside a document update.
  ChangeSequences& Sequences() { return m_Sequences; }

  static std::int64_t NowMs();
  // The settings' clock (NowMs unless a test pinned it).
  std::int64_t Now() const { return m_Settings.clock ? m_Settings.clock() : NowMs(); }

 private:
  std::optional<Reply> ApplyCallFault(const std::string& name);
  std::optional<std::string> ProviderSubject(const Json& body, std::string& provider) const;
  Reply AccountReply(const std::string& userId);

  ServerSettings m_Settings;
  Database m_Db;
  AccountStore m_Accounts;
  DocumentStore m_Documents;
  ServerDataStore m_ServerData;
  EventLog m_Events;
  ChangeSequences m_Sequences;
  ProviderVerifier m_Verifier;
  FaultInjector m_Faults;
  RateLimiter m_GuestSignUps;
  RateLimiter m_EventRate;
  std::string m_ContentAddress;
};

}  // namespace server
