/*
 * Links sign-in credentials to a guest account and checks the nonce rule for Apple tokens: the
 * provider is given a hash, the token carries that hash, and the link request must bring the raw
 * value it was made from. Issue obtains a token, Link sends it and returns how the operation
 * ended; Google and Facebook tokens go through the same path with no nonce.
 */
#include <algorithm>
#include <cctype>

#include "tests/platform/CloudFixture.h"

namespace platform {
namespace {

class NonceBoundLinkTest : public CloudFixture {
 protected:
  void SetUp() override {
    CloudFixture::SetUp();
    // A failed guest sign-in ends the test here, before its body tries to link anything.
    ASSERT_EQ(SignInGuest().status, TaskStatus::Completed);
  }

  // Turns the provider's callback into a plain return value by waiting on a promise. An empty raw
  // nonce requests a token bound to none, and a callback without a credential yields an empty
  // token.
  static std::string Issue(SignInProvider& provider, const std::string& rawNonce) {
    std::promise<std::string> token;
    provider.RequestCredential(
        [&token](SignInProvider::Outcome, std::optional<Credential> credential) {
          token.set_value(credential ? credential->token : std::string());
        },
        rawNonce.empty() ? std::string() : NonceHash(rawNonce));
    return token.get_future().get();
  }
  TaskStatus Link(const Credential& credential) {
    return Await([&](TaskContinuation done) { m_Client->LinkWithCredential(credential, done); })
        .status;
  }

  SignInProvider m_Apple = MakeProvider("Apple", "ann");
};

TEST(NonceTest, RawNoncesAreFreshHexAndHashedWithSha256) {
  const std::string first = NewRawNonce();
  EXPECT_EQ(first.size(), 64u);
  EXPECT_TRUE(std::all_of(first.begin(), first.end(),
                          [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); }));
  EXPECT_NE(NewRawNonce(), first);
  EXPECT_EQ(NonceHash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(NonceBoundLinkTest, AnAppleTokenLinksWithItsRawNonceWhichIsNeverRecorded) {
  const std::string rawNonce = NewRawNonce();
  const std::string token = Issue(m_Apple, rawNonce);
  EXPECT_EQ(token.find(rawNonce), std::string::npos) << "the provider sees only the hash";
  EXPECT_NE(token.find(NonceHash(rawNonce)), std::string::npos);

  EXPECT_EQ(Link({"Apple", token, rawNonce}), TaskStatus::Completed);
  for (const auto& record : m_Client->Records()) {
    for (const auto& [key, value] : record.payload) {
      EXPECT_EQ(value.find(rawNonce), std::string::npos) << key;
    }
    EXPECT_EQ(record.reply.find(rawNonce), std::string::npos);
  }
}

TEST_F(NonceBoundLinkTest, AnAppleTokenWithoutItsOwnNonceIsRefused) {
  const std::string rawNonce = NewRawNonce();
  const std::string bound = Issue(m_Apple, rawNonce);
  const std::string unbound = Issue(m_Apple, "");
  const struct {
    const char* why;
    Credential credential;
  } refused[] = {
      {"no nonce", {"Apple", bound}},
      {"replayed for another nonce", {"Apple", bound, NewRawNonce()}},
      {"the hash in place of the nonce", {"Apple", bound, NonceHash(rawNonce)}},
      {"token bound to no nonce", {"Apple", unbound}},
      {"token bound to no nonce, sent with one", {"Apple", unbound, rawNonce}},
  };
  for (const auto& [why, credential] : refused) {
    EXPECT_EQ(Link(credential), TaskStatus::Faulted) << why;
  }
  // Tried last, with the token that three of the refusals already presented: a refusal must
  // neither link the account nor use the token up.
  EXPECT_EQ(Link({"Apple", bound, rawNonce}), TaskStatus::Completed)
      << "the refusals linked nothing";
}

TEST_F(NonceBoundLinkTest, GoogleAndFacebookLinkWithoutANonceAsBefore) {
  for (const char* name : {"Google", "Facebook"}) {
    SignInProvider provider = MakeProvider(name, "ann");
    EXPECT_EQ(Link({name, Issue(provider, "")}), TaskStatus::Completed) << name;
  }
}

}  // namespace
}  // namespace platform
