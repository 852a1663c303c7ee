#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Database;

// Accounts, their linked provider identities and their sessions. Session tokens are kept only
// as hashes, so the database never holds a usable token.
class AccountStore {
 public:
  struct Session {
    std::string token;
    std::string userId;
  };
  enum class LinkResult { Linked, TakenByOtherAccount };

  explicit AccountStore(Database& db) : m_Db(db) {}

  Session CreateGuest(std::int64_t nowMs);
  // The account linked to the provider identity, made on first sign-in.
  Session SignInWithProvider(const std::string& provider, const std::string& subject,
                             std::int64_t nowMs);
  LinkResult Link(const std::string& userId, const std::string& provider,
                  const std::string& subject);

  std::optional<std::string> UserForToken(const std::string& token);
  void Revoke(const std::string& token);
  std::vector<std::string> LinkedProviders(const std::string& userId);

 private:
  std::string CreateAccount(std::int64_t nowMs);
  Session OpenSession(const std::string& userId, std::int64_t nowMs);
  // With the session's change numbering.
  void DeleteSession(const std::string& tokenHash);

  Database& m_Db;
};

}  // namespace server
