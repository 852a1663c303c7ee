/*
 * Runs a real backend for each test and wraps its HTTP protocol in helpers. SetUp writes the
 * content and data files, starts the backend and connects a client; the helpers then build on one
 * another, from Post through Call and CallOk to the user data functions. The backend's clock and
 * the signed credentials both take their time from Now, so they agree without depending on the
 * date of the machine.
 */
#include "tests/server/BackendFixture.h"

#include <chrono>
#include <fstream>

#include "server/Crypto.h"

namespace server {

void BackendFixture::SetUp() {
  std::filesystem::create_directories(m_Temp.Path() / "content/AOS/1");
  std::ofstream(m_Temp.Path() / "content/AOS/1/BundleData.json") << R"({"MANIFEST_NAME":"AOS"})";
  std::ofstream(m_Temp.Path() / "server_data.json")
      << R"({"PLATFORM":{"AOS":{"ESSENTIAL_VERSION":40,"URL":"store"}},
            "NOTICE":{"English":{"a":{"IMAGE_PATH":"{CONTENT}Notice/a.png"}}}})";
  std::string error;
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a client
  // that was never created.
  ASSERT_TRUE(m_Backend.Start(Settings(), error)) << error;
  m_Client = std::make_unique<httplib::Client>("127.0.0.1", m_Backend.Port());
  m_Client->set_read_timeout(10, 0);
}

// The settings replace the old ones entirely, so callers start from Settings() and change single
// fields. The client is made anew because the port is asked for again after the start.
void BackendFixture::Restart(const ServerSettings& settings) {
  m_Backend.Stop();
  std::string error;
  ASSERT_TRUE(m_Backend.Start(settings, error)) << error;
  m_Client = std::make_unique<httplib::Client>("127.0.0.1", m_Backend.Port());
  m_Client->set_read_timeout(10, 0);
}

// Counts from noon of the fixed day with the steady clock: five seconds after the fixture is built
// it gives kLocalMidnight + 43,200,000 + 5,000. A restart does not turn it back, since m_Start
// stays.
std::int64_t BackendFixture::Now() const {
  const auto elapsed = std::chrono::steady_clock::now() - m_Start;
  return kLocalMidnight + kDayMs / 2 +
         std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

ServerSettings BackendFixture::Settings() const {
  ServerSettings settings;
  settings.serverDataFile = (m_Temp.Path() / "server_data.json").string();
  settings.contentFolder = (m_Temp.Path() / "content").string();
  settings.adminKey = kAdminKey;
  settings.providerSecrets = {{"Google", kGoogleSecret}};
  settings.testMode = true;
  settings.maxBodyBytes = 64 * 1024;
  settings.maxJsonDepth = 16;
  // The clock captures the fixture, so the backend must not outlive it; TearDown stops it while
  // the fixture is still whole.
  settings.clock = [this] { return Now(); };
  return settings;
}

httplib::Result BackendFixture::Post(const std::string& path, const Json& body,
                                     const std::string& token, const std::string& adminKey) {
  httplib::Headers headers;
  // An empty token or admin key leaves its header out altogether, which is how tests send a
  // request without a session.
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  if (!adminKey.empty()) headers.emplace("X-Admin-Key", adminKey);
  return m_Client->Post(path.c_str(), headers, body.dump(), "application/json");
}

int BackendFixture::Call(const std::string& name, const Json& data, const std::string& token,
                         Json& result, const std::string& adminKey) {
  auto response = Post("/call/" + name, Json{{"data", data}}, token, adminKey);
  // Status 0 means that no answer arrived; result is then left as the caller passed it.
  if (!response) return 0;
  // With exceptions turned off, a body that is not JSON becomes a discarded value that fails the
  // is_object check below.
  const Json body = Json::parse(response->body, nullptr, false);
  result = Json();
  if (response->status == 200 && body.is_object() && body["result"].is_string()) {
    // The result is JSON packed as text inside JSON, so it is parsed a second time:
    // {"result":"{\"ERROR\":0}"} yields {"ERROR":0}. An empty text yields null.
    const auto& text = body["result"].get_ref<const std::string&>();
    result = text.empty() ? Json() : Json::parse(text);
  }
  return response->status;
}

Json BackendFixture::CallOk(const std::string& name, const Json& data, const Account& account) {
  Json result;
  // A wrong status is recorded but does not stop the test, and the caller then gets a null value.
  EXPECT_EQ(Call(name, data, account.token, result), 200) << name;
  return result;
}

BackendFixture::Account BackendFixture::Guest() {
  auto response = Post("/auth/guest", Json::object());
  EXPECT_TRUE(response && response->status == 200);
  const Json body = Json::parse(response->body);
  return {body["token"].get<std::string>(), body["user_id"].get<std::string>()};
}

Json BackendFixture::GetUserData(const Account& account, std::int64_t localMs) {
  return CallOk("get_user_data", {{"UUID", account.userId}, {"LOCAL_DT", std::to_string(localMs)}},
                account);
}

Json BackendFixture::SetUserData(const Account& account, const std::string& packet) {
  return CallOk("set_user_data", {{"UUID", account.userId}, {"DT", "0"}, {"PACKET", packet}},
                account);
}

std::string BackendFixture::GoogleCredential(const std::string& subject) const {
  // The signature covers provider, subject and time joined by dots, so changing any of them
  // invalidates it.
  const std::string signedPart = "Google." + subject + "." + std::to_string(Now());
  return signedPart + "." + HmacSha256Hex(kGoogleSecret, signedPart);
}

}  // namespace server
