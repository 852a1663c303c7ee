#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/CloudTypes.h"
#include "platform/worker/WorkerPool.h"

namespace platform {

// A fresh nonce for one nonce-bound sign-in: 32 bytes of the secure random source as hex,
// empty when the source fails. The caller keeps it and hands it to the backend with the
// credential; the provider only ever sees its hash.
std::string NewRawNonce();
// Hex SHA-256 of a raw nonce: what a nonce-bound credential carries.
std::string NonceHash(std::string_view rawNonce);

// Stand-in of a sign-in provider's client (Google, Facebook or Apple). A request completes on
// a worker thread with a credential the backend can check: the provider signs
//   "<provider>.<account>.<issued ms>", or "<provider>.<account>.<issued ms>.<nonce hash>"
// when the request binds it to a nonce, with HMAC-SHA256 under the secret it shares with the
// backend (a setting of both), and appends the hex digest. Tests choose the outcome of the
// next requests.
class SignInProvider {
 public:
  enum class Outcome { Success, Cancel, Failure };
  using Done = std::function<void(Outcome, std::optional<Credential>)>;

  SignInProvider(std::string provider, std::string secret, std::string accountId);

  // Applies to every later request until changed.
  void SetOutcome(Outcome outcome);
  // The provider account the next requests sign in (letters, digits, "_" and "-").
  void SetAccount(std::string accountId);

  // A non-empty `nonceHash` (see NonceHash) is signed into the credential.
  void RequestCredential(Done done, std::string nonceHash = {});
  void SignOut();
  bool IsSignedIn() const;
  int RequestCount() const;
  void WaitIdle() { m_Workers.WaitIdle(); }

  const std::string& Provider() const { return m_Provider; }

  static Credential Issue(const std::string& provider, const std::string& secret,
                          const std::string& accountId, std::int64_t issuedMs,
                          const std::string& nonceHash = {});

 private:
  const std::string m_Provider;
  const std::string m_Secret;
  mutable std::mutex m_Mutex;
  std::string m_AccountId;
  Outcome m_Outcome = Outcome::Success;
  bool m_SignedIn = false;
  int m_Requests = 0;
  WorkerPool m_Workers{1};
};

}  // namespace platform
