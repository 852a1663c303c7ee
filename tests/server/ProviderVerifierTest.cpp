/*
 * Checks that ProviderVerifier returns the subject of a well-signed, recent credential and nothing
 * for others. Credentials are built here with a chosen provider, subject, time and secret, so each
 * refused case can differ from a good one in a single respect. Times are passed in as numbers, so
 * no test depends on the real clock.
 */
#include "server/ProviderVerifier.h"

#include <gtest/gtest.h>

#include "server/Crypto.h"

namespace server {
namespace {

constexpr std::int64_t kNow = 1'700'000'000'000;

// The secret is a parameter so that a test can sign with a wrong one. The signature covers
// provider, subject and issue time.
std::string Credential(const std::string& provider, const std::string& subject, std::int64_t issued,
                       const std::string& secret) {
  const std::string signedPart = provider + "." + subject + "." + std::to_string(issued);
  return signedPart + "." + HmacSha256Hex(secret, signedPart);
}

class ProviderVerifierTest : public ::testing::Test {
 protected:
  ProviderVerifier m_Verifier{{{"Google", "google-secret"}, {"Apple", "apple-secret"}}};
};

TEST_F(ProviderVerifierTest, AcceptsAGenuineCurrentCredential) {
  EXPECT_EQ(m_Verifier.VerifiedSubject(
                "Google", Credential("Google", "ann_1", kNow, "google-secret"), kNow + 1000),
            "ann_1");
}

TEST_F(ProviderVerifierTest, RefusesForgedStaleOrMisdirectedCredentials) {
  const std::string good = Credential("Google", "ann", kNow, "google-secret");
  // "Google." takes seven characters, so the search from position 7 finds the dot after "ann"; the
  // row then pairs "bob" with the old time and signature. The expired and future rows lie one
  // millisecond past their limits. With the lowest time, a plain kNow minus issued would overflow
  // 64 bits. The subject "a.b" contains the separator itself.
  const std::pair<const char*, std::string> refused[] = {
      {"wrong secret", Credential("Google", "ann", kNow, "guess")},
      {"other provider's credential", Credential("Apple", "ann", kNow, "apple-secret")},
      {"subject changed", "Google.bob." + good.substr(good.find('.', 7) + 1)},
      {"expired",
       Credential("Google", "ann", kNow - ProviderVerifier::kMaxAgeMs - 1, "google-secret")},
      {"from the future",
       Credential("Google", "ann", kNow + ProviderVerifier::kClockSkewMs + 1, "google-secret")},
      {"bad subject text", Credential("Google", "a.b", kNow, "google-secret")},
      {"lowest time", Credential("Google", "ann", INT64_MIN, "google-secret")},
      {"highest time", Credential("Google", "ann", INT64_MAX, "google-secret")},
      {"not a credential", "hello"},
      {"empty", ""},
  };
  for (const auto& [why, credential] : refused) {
    EXPECT_FALSE(m_Verifier.VerifiedSubject("Google", credential, kNow)) << why;
  }
}

TEST_F(ProviderVerifierTest, RefusesProvidersWithoutASecret) {
  // Facebook is not among the providers configured in the fixture, so there is nothing to check
  // its signature against.
  EXPECT_FALSE(
      m_Verifier.VerifiedSubject("Facebook", Credential("Facebook", "ann", kNow, ""), kNow));
}

}  // namespace
}  // namespace server
