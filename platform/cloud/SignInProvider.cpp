#include "platform/cloud/SignInProvider.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <chrono>

namespace platform {
namespace {

std::string HmacHex(const std::string& key, const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, &size);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0xF];
  }
  return hex;
}

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

SignInProvider::SignInProvider(std::string provider, std::string secret, std::string accountId)
    : m_Provider(std::move(provider)),
      m_Secret(std::move(secret)),
      m_AccountId(std::move(accountId)) {}

void SignInProvider::SetOutcome(Outcome outcome) {
  std::lock_guard lock(m_Mutex);
  m_Outcome = outcome;
}

void SignInProvider::SetAccount(std::string accountId) {
  std::lock_guard lock(m_Mutex);
  m_AccountId = std::move(accountId);
}

Credential SignInProvider::Issue(const std::string& provider, const std::string& secret,
                                 const std::string& accountId, std::int64_t issuedMs) {
  const std::string signedPart = provider + "." + accountId + "." + std::to_string(issuedMs);
  return Credential{provider, signedPart + "." + HmacHex(secret, signedPart)};
}

void SignInProvider::RequestCredential(Done done) {
  Outcome outcome;
  std::string accountId;
  {
    std::lock_guard lock(m_Mutex);
    ++m_Requests;
    outcome = m_Outcome;
    accountId = m_AccountId;
    if (outcome == Outcome::Success) m_SignedIn = true;
  }
  m_Workers.Post([this, outcome, accountId, done = std::move(done)] {
    if (!done) return;
    if (outcome != Outcome::Success) {
      done(outcome, std::nullopt);
      return;
    }
    done(outcome, Issue(m_Provider, m_Secret, accountId, NowMs()));
  });
}

void SignInProvider::SignOut() {
  std::lock_guard lock(m_Mutex);
  m_SignedIn = false;
}

bool SignInProvider::IsSignedIn() const {
  std::lock_guard lock(m_Mutex);
  return m_SignedIn;
}

int SignInProvider::RequestCount() const {
  std::lock_guard lock(m_Mutex);
  return m_Requests;
}

}  // namespace platform
