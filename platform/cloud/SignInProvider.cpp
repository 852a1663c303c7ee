/*
 * Builds HMAC-signed credentials for one simulated account and delivers them through a callback on
 * a worker thread. A request copies the outcome and the account under the mutex when it is made,
 * and the worker uses those copies, so later setter calls affect only later requests. To bind a
 * credential to a nonce, the caller makes the raw nonce first, hashes it and passes the hash with
 * the request. The provider name and secret are const, so the worker reads them without the lock.
 */
#include "platform/cloud/SignInProvider.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <chrono>

namespace platform {
namespace {

constexpr int kRawNonceBytes = 32;

std::string ToHex(const unsigned char* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < size; ++i) {
    // High nibble first and always two digits, so 0x0A becomes "0a" and 32 bytes give 64
    // characters.
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0xF];
  }
  return hex;
}

std::string HmacHex(const std::string& key, const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, &size);
  return ToHex(digest, size);
}

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string NewRawNonce() {
  unsigned char bytes[kRawNonceBytes];
  // Leaving here on failure keeps unfilled stack bytes from being returned as a nonce.
  if (RAND_bytes(bytes, kRawNonceBytes) != 1) return {};
  return ToHex(bytes, kRawNonceBytes);
}

std::string NonceHash(std::string_view rawNonce) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(rawNonce.data(), rawNonce.size(), digest, &size, EVP_sha256(), nullptr);
  return ToHex(digest, size);
}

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
                                 const std::string& accountId, std::int64_t issuedMs,
                                 const std::string& nonceHash) {
  std::string signedPart = provider + "." + accountId + "." + std::to_string(issuedMs);
  // With provider "p", account "a" and time 5 the signed text is "p.a.5"; nonce hash "ff" makes it
  // "p.a.5.ff". An empty hash adds no trailing dot.
  if (!nonceHash.empty()) signedPart += "." + nonceHash;
  return Credential{provider, signedPart + "." + HmacHex(secret, signedPart)};
}

void SignInProvider::RequestCredential(Done done, std::string nonceHash) {
  Outcome outcome;
  std::string accountId;
  {
    std::lock_guard lock(m_Mutex);
    ++m_Requests;
    outcome = m_Outcome;
    accountId = m_AccountId;
    // Set when the request is made, before the callback runs. Cancel and Failure leave an earlier
    // sign-in as it was.
    if (outcome == Outcome::Success) m_SignedIn = true;
  }
  m_Workers.Post(
      [this, outcome, accountId, nonceHash = std::move(nonceHash), done = std::move(done)] {
        if (!done) return;
        if (outcome != Outcome::Success) {
          done(outcome, std::nullopt);
          return;
        }
        // The issue time is taken when the job runs, so time spent in the queue does not age the
        // credential.
        done(outcome, Issue(m_Provider, m_Secret, accountId, NowMs(), nonceHash));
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
