#include "server/AccountStore.h"

#include "server/Crypto.h"
#include "server/Database.h"

namespace server {
namespace {

constexpr std::size_t kUserIdBytes = 14;
constexpr std::size_t kTokenBytes = 32;

}  // namespace

AccountStore::Session AccountStore::CreateGuest(std::int64_t nowMs) {
  return m_Db.Transaction([&] { return OpenSession(CreateAccount(nowMs), nowMs); });
}

AccountStore::Session AccountStore::SignInWithProvider(const std::string& provider,
                                                       const std::string& subject,
                                                       std::int64_t nowMs) {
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

std::optional<std::string> AccountStore::UserForToken(const std::string& token) {
  if (token.empty()) return std::nullopt;
  auto lock = m_Db.Lock();
  auto select = m_Db.Prepare("SELECT user_id FROM sessions WHERE token_hash = ?1");
  select.Bind(1, Sha256Hex(token));
  if (!select.Step()) return std::nullopt;
  return select.Text(0);
}

void AccountStore::Revoke(const std::string& token) {
  m_Db.Transaction([&] { DeleteSession(Sha256Hex(token)); });
}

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
  Session session{RandomHex(kTokenBytes), userId};
  m_Db.Prepare("INSERT INTO sessions (token_hash, user_id, created_ms) VALUES (?1, ?2, ?3)")
      .Bind(1, Sha256Hex(session.token))
      .Bind(2, userId)
      .Bind(3, nowMs)
      .Run();
  return session;
}

}  // namespace server
