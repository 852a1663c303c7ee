/*
 * Creates accounts, ties them to provider identities and opens, checks and ends their sessions,
 * all through SQL on the shared Database. Public methods that write several rows do so inside one
 * transaction; the private helpers open none themselves and rely on their callers for it. A token
 * is hashed before each lookup or delete, so the hash is the key of a session in both tables that
 * refer to it.
 */
#include "server/AccountStore.h"

#include <algorithm>

#include "server/Crypto.h"
#include "server/Database.h"

namespace server {
namespace {

constexpr std::size_t kUserIdBytes = 14;
constexpr std::size_t kTokenBytes = 32;
constexpr std::int64_t kNoteUseEveryMs = 3'600'000;

}  // namespace

AccountStore::AccountStore(Database& db, std::int64_t idleLimitMs)
    : m_Db(db),
      m_IdleLimitMs(idleLimitMs),
      m_NoteUseEveryMs(std::min(kNoteUseEveryMs, idleLimitMs / 4)) {}

AccountStore::Session AccountStore::CreateGuest(std::int64_t nowMs) {
  return m_Db.Transaction([&] { return OpenSession(CreateAccount(nowMs), nowMs); });
}

AccountStore::Session AccountStore::SignInWithProvider(const std::string& provider,
                                                       const std::string& subject,
                                                       std::int64_t nowMs) {
  // Lookup, new account, link and session share one transaction, so a first sign-in does not leave
  // an account without its link.
  return m_Db.Transaction([&] {
    auto select =
        m_Db.Prepare("SELECT user_id FROM provider_links WHERE provider = ?1 AND subject = ?2");
    select.Bind(1, provider).Bind(2, subject);
    std::string userId;
    if (select.Step()) {
      userId = select.Text(0);
    } else {
      userId = CreateAccount(nowMs);
      m_Db.Prepare("INSERT INTO provider_links (provider, subject, user_id) VALUES (?1, ?2, ?3)")
          .Bind(1, provider)
          .Bind(2, subject)
          .Bind(3, userId)
          .Run();
    }
    return OpenSession(userId, nowMs);
  });
}

// Linking the same identity to the same account again succeeds without a second row. An identity
// held by another account is never moved.
AccountStore::LinkResult AccountStore::Link(const std::string& userId, const std::string& provider,
                                            const std::string& subject) {
  return m_Db.Transaction([&] {
    auto select =
        m_Db.Prepare("SELECT user_id FROM provider_links WHERE provider = ?1 AND subject = ?2");
    select.Bind(1, provider).Bind(2, subject);
    if (select.Step()) {
      return select.Text(0) == userId ? LinkResult::Linked : LinkResult::TakenByOtherAccount;
    }
    m_Db.Prepare("INSERT INTO provider_links (provider, subject, user_id) VALUES (?1, ?2, ?3)")
        .Bind(1, provider)
        .Bind(2, subject)
        .Bind(3, userId)
        .Run();
    return LinkResult::Linked;
  });
}

std::optional<std::string> AccountStore::UserForToken(const std::string& token,
                                                      std::int64_t nowMs) {
  if (token.empty()) return std::nullopt;
  const std::string tokenHash = Sha256Hex(token);
  auto lock = m_Db.Lock();
  auto select = m_Db.Prepare("SELECT user_id, used_ms FROM sessions WHERE token_hash = ?1");
  select.Bind(1, tokenHash);
  if (!select.Step()) return std::nullopt;
  std::string userId = select.Text(0);
  // A missing use time reads as 0, the oldest time a normal clock would give.
  const std::int64_t usedMs = select.Integer(1).value_or(0);
  if (nowMs - usedMs > m_IdleLimitMs) {
    // The lock is given up before the transaction that removes the expired session; nothing read
    // under it is needed afterwards except the hash.
    lock.unlock();
    m_Db.Transaction([&] { DeleteSession(tokenHash); });
    return std::nullopt;
  }
  // A clock set back notes the use too, so the session is not kept alive from the future.
  if (nowMs - usedMs >= m_NoteUseEveryMs || nowMs < usedMs) {
    m_Db.Prepare("UPDATE sessions SET used_ms = ?2 WHERE token_hash = ?1")
        .Bind(1, tokenHash)
        .Bind(2, nowMs)
        .Run();
  }
  return userId;
}

// An unknown token matches no rows, so revoking twice does no harm.
void AccountStore::Revoke(const std::string& token) {
  m_Db.Transaction([&] { DeleteSession(Sha256Hex(token)); });
}

// Both deletes belong in one transaction, which the callers open, so that no numbering outlives
// its session.
void AccountStore::DeleteSession(const std::string& tokenHash) {
  m_Db.Prepare("DELETE FROM sessions WHERE token_hash = ?1").Bind(1, tokenHash).Run();
  m_Db.Prepare("DELETE FROM change_sequences WHERE session = ?1").Bind(1, tokenHash).Run();
}

std::vector<std::string> AccountStore::LinkedProviders(const std::string& userId) {
  auto lock = m_Db.Lock();
  return m_Db.Prepare("SELECT provider FROM provider_links WHERE user_id = ?1 ORDER BY provider")
      .Bind(1, userId)
      .FirstColumnTexts();
}

std::string AccountStore::CreateAccount(std::int64_t nowMs) {
  std::string userId = RandomHex(kUserIdBytes);
  m_Db.Prepare("INSERT INTO accounts (user_id, created_ms) VALUES (?1, ?2)")
      .Bind(1, userId)
      .Bind(2, nowMs)
      .Run();
  return userId;
}

AccountStore::Session AccountStore::OpenSession(const std::string& userId, std::int64_t nowMs) {
  // The plain token leaves only in the returned Session; the row gets its hash, so a lost token
  // cannot be read back.
  Session session{RandomHex(kTokenBytes), userId};
  m_Db.Prepare(
          "INSERT INTO sessions (token_hash, user_id, created_ms, used_ms) VALUES (?1, ?2, ?3, ?3)")
      .Bind(1, Sha256Hex(session.token))
      .Bind(2, userId)
      .Bind(3, nowMs)
      .Run();
  return session;
}

}  // namespace server
