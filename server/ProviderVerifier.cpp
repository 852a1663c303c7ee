/*
 * Decides whether a sign-in credential can be believed and, if so, which account it names. The
 * text is split at its dots, then provider, shape and age are checked before the HMAC, and the
 * nonce rule comes last, on parts the signature has vouched for. Each refusal gives the same empty
 * result, so callers cannot tell which check failed.
 */
#include "server/ProviderVerifier.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "server/Crypto.h"
#include "server/Json.h"

namespace server {
namespace {

constexpr std::size_t kMaxSubjectLength = 128;
// Parts of an unbound credential; a bound one has the nonce hash before the digest.
constexpr std::size_t kUnboundParts = 4;

bool RequiresNonce(const std::string& provider) {
  return provider == "Apple";
}

bool NonceMatches(const std::string& rawNonce, const std::string& nonceHash) {
  return !rawNonce.empty() && ConstantTimeEquals(Sha256Hex(rawNonce), nonceHash);
}

bool IsSubjectText(const std::string& text) {
  return !text.empty() && text.size() <= kMaxSubjectLength &&
         std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

// Keeps empty parts, so the count is the number of dots plus one: "a..b" gives "a", "" and "b".
std::vector<std::string> SplitDots(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t dot; (dot = text.find('.', start)) != std::string::npos; start = dot + 1) {
    parts.push_back(text.substr(start, dot - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::optional<std::string> ProviderVerifier::VerifiedSubject(const std::string& provider,
                                                             const std::string& credential,
                                                             std::int64_t nowMs,
                                                             const std::string& rawNonce) const {
  const auto secret = m_Secrets.find(provider);
  if (secret == m_Secrets.end() || secret->second.empty()) return std::nullopt;
  const auto parts = SplitDots(credential);
  const bool bound = parts.size() == kUnboundParts + 1;
  if ((parts.size() != kUnboundParts && !bound) || parts[0] != provider ||
      !IsSubjectText(parts[1])) {
    return std::nullopt;
  }
  // With `nowMs` at 1000000, issue times from 400000 to 1060000 pass.
  const auto issued = ReadInteger(Json(parts[2]));
  // Compared without subtracting the credential's number, which may be anything.
  if (!issued || *issued < nowMs - kMaxAgeMs || *issued > nowMs + kClockSkewMs) {
    return std::nullopt;
  }
  // Everything before the last dot is signed, so in a bound credential the digest covers the nonce
  // hash too.
  const std::string signedPart = credential.substr(0, credential.rfind('.'));
  if (!ConstantTimeEquals(HmacSha256Hex(secret->second, signedPart), parts.back())) {
    return std::nullopt;
  }
  // The two forms are exclusive: a bound credential needs a matching raw nonce, an unbound one
  // needs none sent.
  const bool nonceAccepted =
      bound ? NonceMatches(rawNonce, parts[3]) : rawNonce.empty() && !RequiresNonce(provider);
  if (!nonceAccepted) return std::nullopt;
  return parts[1];
}

}  // namespace server
