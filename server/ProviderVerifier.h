#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace server {

// Checks the credentials that the local sign-in providers (Google, Facebook, Apple) issue:
//   "<provider>.<subject>.<issued ms>.<hex HMAC-SHA256 of the part before it>"
// signed with the provider's secret, which the server and the provider both take from a
// setting. A credential is good for a limited time after it was issued.
class ProviderVerifier {
 public:
  static constexpr std::int64_t kMaxAgeMs = 10 * 60 * 1000;
  static constexpr std::int64_t kClockSkewMs = 60 * 1000;

  explicit ProviderVerifier(std::map<std::string, std::string> secrets)
      : m_Secrets(std::move(secrets)) {}

  // The provider's account id when the credential is genuine, current and of that provider.
  std::optional<std::string> VerifiedSubject(const std::string& provider,
                                             const std::string& credential,
                                             std::int64_t nowMs) const;

 private:
  std::map<std::string, std::string> m_Secrets;
};

}  // namespace server
