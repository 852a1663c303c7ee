/*
 * Checks how ProviderVerifier ties a sign-in credential to a nonce. The credential carries the
 * SHA-256 hash of the nonce inside its signed part, while the caller hands over the raw nonce, and
 * the verifier has to match the two. Apple credentials must be bound to a nonce; Google and
 * Facebook ones may be, and are then checked the same way.
 */
#include <gtest/gtest.h>

#include "server/Crypto.h"
#include "server/ProviderVerifier.h"

namespace server {
namespace {

// Serves as both the issue time and the checking time, so age cannot be the reason for a refusal
// here.
constexpr std::int64_t kNow = 1'700'000'000'000;
const std::string kSecret = "nonce-test-secret";
const std::string kRawNonce = "3f1c0d9a-raw-nonce";

// A credential as the providers sign it, bound to `nonceHash` when it is not empty.
std::string Credential(const std::string& provider, const std::string& nonceHash) {
  // Gives provider.ann.1700000000000, then the nonce hash if there is one, then the signature. The
  // hash is added before signing, so it cannot be changed without breaking the signature.
  std::string signedPart = provider + ".ann." + std::to_string(kNow);
  if (!nonceHash.empty()) signedPart += "." + nonceHash;
  return signedPart + "." + HmacSha256Hex(kSecret, signedPart);
}

class ProviderNonceTest : public ::testing::Test {
 protected:
  bool Accepted(const std::string& provider, const std::string& credential,
                const std::string& rawNonce) const {
    return m_Verifier.VerifiedSubject(provider, credential, kNow, rawNonce).has_value();
  }

  // The providers share one secret, so differing results come from the provider's nonce rule and
  // not from its key.
  ProviderVerifier m_Verifier{{{"Google", kSecret}, {"Facebook", kSecret}, {"Apple", kSecret}}};
};

TEST_F(ProviderNonceTest, AnAppleCredentialIsAcceptedWithTheNonceItIsBoundTo) {
  EXPECT_EQ(m_Verifier.VerifiedSubject("Apple", Credential("Apple", Sha256Hex(kRawNonce)), kNow,
                                       kRawNonce),
            "ann");
}

TEST_F(ProviderNonceTest, AppleCredentialsWithoutTheirOwnNonceAreRefused) {
  const std::string bound = Credential("Apple", Sha256Hex(kRawNonce));
  std::string hashChanged = bound;
  // Swaps the 64 hex digits of the hash and leaves the old signature. The row that uses it passes
  // the matching raw nonce "other", so only the signature check can refuse it.
  hashChanged.replace(hashChanged.find(Sha256Hex(kRawNonce)), 64, Sha256Hex("other"));
  // The row bound to the empty nonce has a matching hash, yet an empty nonce must not count as
  // one. The row with the extra part is correctly signed, so its form alone has to refuse it.
  const struct {
    const char* why;
    std::string credential;
    std::string rawNonce;
  } refused[] = {
      {"unbound credential", Credential("Apple", ""), ""},
      {"unbound credential with a nonce", Credential("Apple", ""), kRawNonce},
      {"bound credential without its nonce", bound, ""},
      {"bound credential with another nonce", bound, "another-raw-nonce"},
      {"hash sent in place of the raw nonce", bound, Sha256Hex(kRawNonce)},
      {"bound to the empty nonce", Credential("Apple", Sha256Hex("")), ""},
      {"nonce hash changed after signing", hashChanged, "other"},
      {"extra part", Credential("Apple", Sha256Hex(kRawNonce) + ".x"), kRawNonce},
  };
  for (const auto& [why, credential, rawNonce] : refused) {
    EXPECT_FALSE(Accepted("Apple", credential, rawNonce)) << why;
  }
}

TEST_F(ProviderNonceTest, OtherProvidersNeedNoNonceButHaveOneCheckedWhenBound) {
  for (const char* provider : {"Google", "Facebook"}) {
    SCOPED_TRACE(provider);
    EXPECT_TRUE(Accepted(provider, Credential(provider, ""), ""));
    EXPECT_TRUE(Accepted(provider, Credential(provider, Sha256Hex(kRawNonce)), kRawNonce));
    EXPECT_FALSE(Accepted(provider, Credential(provider, Sha256Hex(kRawNonce)), "another"));
    // A nonce that was passed in must be matched, so a credential without a hash fails here
    // although the same credential passes with no nonce.
    EXPECT_FALSE(Accepted(provider, Credential(provider, ""), kRawNonce))
        << "a nonce the credential is not bound to";
  }
}

}  // namespace
}  // namespace server
