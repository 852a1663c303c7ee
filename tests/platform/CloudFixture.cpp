/*
 * Starts a test-mode backend and a client that points at it for each test, and offers blocking
 * forms of the client's calls.
 */
#include "tests/platform/CloudFixture.h"

namespace platform {
namespace {

std::string SecretOf(const std::string& provider) {
  return provider + "-platform-test-secret";
}

}  // namespace

void CloudFixture::SetUp() {
  m_Settings.testMode = true;
  m_Settings.adminKey = kAdminKey;
  for (const char* provider : {"Google", "Facebook", "Apple"}) {
    m_Settings.providerSecrets[provider] = SecretOf(provider);
  }
  std::string error;
  // If the start fails, the assertion leaves SetUp with m_Client still null, and GoogleTest skips
  // the test body.
  ASSERT_TRUE(m_Backend.Start(m_Settings, error)) << error;
  m_Client = std::make_unique<CloudClient>(ClientSettings());
}

void CloudFixture::TearDown() {
  // The client goes first, while the backend it talks to is still running.
  m_Client.reset();
  m_Backend.Stop();
}

CloudSettings CloudFixture::ClientSettings() const {
  CloudSettings settings;
  settings.address = m_Backend.Address();
  return settings;
}

TaskResult CloudFixture::Call(const std::string& name, std::optional<CallPayload> payload) {
  return Await([&](TaskContinuation done) { m_Client->CallFunction(name, payload, done); });
}

TaskResult CloudFixture::SignInGuest() {
  return Await([&](TaskContinuation done) { m_Client->SignInAnonymously(done); });
}

SignInProvider CloudFixture::MakeProvider(const std::string& provider,
                                          const std::string& account) const {
  // The secret matches the one given to the backend in SetUp, so its credentials are accepted.
  return SignInProvider(provider, SecretOf(provider), account);
}

}  // namespace platform
