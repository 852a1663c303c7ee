#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace server {

// Checks the credentials that the local sign-in providers (Google, Facebook, Apple) issue:
//   "<provider>.<subject>.<issued ms>[.<nonce hash>].<hex HMAC-SHA256 of the part before it>"
// signed with the provider's secret, which the server and the provider both take from a
// setting. A credential is good for a limited time after it was issued. A nonce hash binds
// the credential to the raw nonce its client sends along: the hex SHA-256 of that nonce must
// equal it, so a credential taken from one sign-in is refused in another. Apple credentials
// must be bound.
class ProviderVerifier {
 public:
  static constexpr std::int64_t kMaxAgeMs = 10 * 60 * 1000;
  static constexpr std::int64_t kClockSkewMs = 60 * 1000;

  explicit ProviderVerifier(std::map<std::string, std::string> secrets)
      : m_Secrets(std::move(secrets)) {}

  // The provider's account id when the credential is genuine, current, of that provider and
  // bound to `rawNonce` when it carries a nonce hash. A raw nonce sent with a credential that
  // carries none is refused too: the client meant a binding that the credential lacks.
  std::optional<std::string> VerifiedSubject(const std::string& provider,
                                             const std::string& credential, std::int64_t nowMs,
                                             const std::string& rawNonce = {}) const;

 private:
  std::map<std::string, std::string> m_Secrets;
};

}  // namespace server
