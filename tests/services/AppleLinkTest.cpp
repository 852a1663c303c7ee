/*
 * Runs the Apple sign-in and account link end to end against an embedded backend. Set-up starts
 * the server, points the cloud client at it and signs a guest in, since a link needs an account to
 * attach to. Each Apple request makes a new nonce: the provider sees its hash, while the raw value
 * stays with IOSManager for the link call. The tests then look at tokens, recorded calls and
 * request counts to see that neither nonce nor token leaks.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/CloudClient.h"
#include "platform/signin/SignInClients.h"
#include "server/EmbeddedBackend.h"
#include "services/firebase/FirebaseManager.h"
#include "services/ios/IOSManager.h"
#include "tests/services/ServiceFixture.h"

namespace {

using Quillmark::FirebaseManager;
using Quillmark::IOSManager;

// The real backend and the Apple stand-in sharing its secret, a guest signed in.
class AppleLinkTest : public test::ServiceTest {
 protected:
  void SetUp() override {
    // The same map goes to the server and to the sign-in clients, so that the server can verify
    // the tokens those clients issue.
    const std::map<std::string, std::string> secrets{{"Apple", "apple-link-test"}};
    server::ServerSettings settings;
    settings.providerSecrets = secrets;
    std::string error;
    ASSERT_TRUE(backend.Start(settings, error)) << error;
    platform::CloudSettings client;
    // The address is known only after Start has succeeded, so the client can't be configured any
    // earlier.
    client.address = backend.Address();
    platform::CloudClient::ConfigureDefault(client);
    platform::SignInClients::Configure({secrets, "player"});
    firebase = FirebaseManager::Instance();
    bool checked = false;
    // The check has to finish before the guest signs in.
    firebase->CheckAndFixDependenciesAsync([&checked](bool) { checked = true; });
    StepUntil([&checked] { return checked; });
    std::optional<FirebaseManager::kAUTH_STATE> signedIn;
    firebase->SignInGuest([&signedIn](FirebaseManager::kAUTH_STATE state) { signedIn = state; });
    StepUntil([&signedIn] { return signedIn.has_value(); });
    ASSERT_EQ(signedIn, FirebaseManager::kAUTH_STATE::Success);
  }

  // A failed sign-in still calls back, with an empty string, so the wait ends in both outcomes.
  std::string AppleIdToken() {
    std::optional<std::string> token;
    IOSManager::Instance()->ReqSignInWithApple([&token](std::string given) { token = given; });
    StepUntil([&token] { return token.has_value(); });
    return token.value_or("");
  }
  bool LinkWithApple() {
    std::optional<bool> linked;
    firebase->LinkWithApple([&linked](bool done) { linked = done; });
    StepUntil([&linked] { return linked.has_value(); });
    return linked.value_or(false);
  }

  server::EmbeddedBackend backend;
  FirebaseManager* firebase = nullptr;
};

TEST_F(AppleLinkTest, EachAppleRequestBindsItsTokenToAFreshNonce) {
  const std::string first = AppleIdToken();
  const std::string firstNonce = IOSManager::Instance()->GetNonce();
  ASSERT_FALSE(firstNonce.empty());
  EXPECT_NE(first.find(platform::NonceHash(firstNonce)), std::string::npos);
  EXPECT_EQ(first.find(firstNonce), std::string::npos) << "the provider sees only the hash";

  // The token is ignored here; what matters is that a second request replaces the nonce.
  AppleIdToken();
  EXPECT_NE(IOSManager::Instance()->GetNonce(), firstNonce);
}

TEST_F(AppleLinkTest, LinkingSendsTheNonceButRecordsNeitherItNorTheToken) {
  ASSERT_TRUE(LinkWithApple());
  // Read after the link, because LinkWithApple makes its own Apple request and so replaces any
  // earlier nonce.
  const std::string rawNonce = IOSManager::Instance()->GetNonce();
  const std::vector<platform::CallRecord> records = firebase->GetAuthInstance()->Records();
  ASSERT_FALSE(records.empty());
  // Makes sure the link call was recorded at all; otherwise the searches below could pass without
  // having looked at it.
  EXPECT_EQ(records.back().name, "/auth/link");
  for (const auto& record : records) {
    for (const auto& [key, value] : record.payload) {
      EXPECT_EQ(value.find(rawNonce), std::string::npos) << key;
      EXPECT_EQ(value.find("Apple."), std::string::npos) << key;
    }
    EXPECT_EQ(record.reply.find(rawNonce), std::string::npos);
  }
}

TEST_F(AppleLinkTest, AFailedAppleSignInLinksNothing) {
  platform::SignInClients::Apple().SetOutcome(platform::SignInProvider::Outcome::Failure);
  EXPECT_EQ(AppleIdToken(), "");
  EXPECT_FALSE(LinkWithApple());
  // One request from AppleIdToken and one from LinkWithApple: the link did ask Apple and stopped
  // at the failure.
  EXPECT_EQ(platform::SignInClients::Apple().RequestCount(), 2);
}

}  // namespace
