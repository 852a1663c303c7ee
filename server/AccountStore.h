#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Database;

// Accounts, their linked provider identities and their sessions. Session tokens are kept only
// as hashes, so the database never holds a usable token. A session unused for longer than the
// idle limit is gone.
class AccountStore {
 public:
  struct Session {
    std::string token;
    std::string userId;
  };
  enum class LinkResult { Linked, TakenByOtherAccount };

  AccountStore(Database& db, std::int64_t idleLimitMs);

  Session CreateGuest(std::int64_t nowMs);
  // The account linked to the provider identity, made on first sign-in.
  Session SignInWithProvider(const std::string& provider, const std::string& subject,
                             std::int64_t nowMs);
  LinkResult Link(const std::string& userId, const std::string& provider,
                  const std::string& subject);

  // The session's user; the use is noted (at most once an hour or a quarter of the idle
  // limit, to spare writes).
  std::optional<std::string> UserForToken(const std::string& token, std::int64_t nowMs);
  void Revoke(const std::string& token);
  std::vector<std::string> LinkedProviders(const std::string& userId);

 private:
  std::string CreateAccount(std::int64_t nowMs);
  Session OpenSession(const std::string& userId, std::int64_t nowMs);
  // With the session's change numbering.
  void DeleteSession(const std::string& tokenHash);

  Database& m_Db;
  const std::int64_t m_IdleLimitMs;
  const std::int64_t m_NoteUseEveryMs;
};

}  // namespace server
