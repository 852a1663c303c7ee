#pragma once

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "server/Backend.h"
#include "server/EmbeddedBackend.h"
#include "tests/support/TempFolder.h"

namespace server {

// A backend in test mode on a free loopback port, with a content folder and a small
// server data document, and an HTTP client that speaks its protocol.
class BackendFixture : public ::testing::Test {
 protected:
  static constexpr const char* kAdminKey = "test-admin-key";
  static constexpr const char* kGoogleSecret = "test-google-secret";
  static constexpr std::int64_t kDayMs = 86'400'000;
  // A local midnight; the backend's clock starts at noon UTC of that day and runs on in real
  // time, so the day's local times are those of real time zones.
  static constexpr std::int64_t kLocalMidnight = 20'000 * kDayMs;

  struct Account {
    std::string token;
    std::string userId;
  };

  void SetUp() override;
  void TearDown() override { m_Backend.Stop(); }

  ServerSettings Settings() const;
  // Starts the backend again with other settings (same database folder), and a new client.
  void Restart(const ServerSettings& settings);
  // The backend's clock.
  std::int64_t Now() const;
  httplib::Result Post(const std::string& path, const Json& body, const std::string& token = "",
                       const std::string& adminKey = "");
  // Calls a callable and returns the HTTP status; `result` gets the parsed result.
  int Call(const std::string& name, const Json& data, const std::string& token, Json& result,
           const std::string& adminKey = "");
  // Calls a callable that must answer; returns its result.
  Json CallOk(const std::string& name, const Json& data, const Account& account);
  Account Guest();
  Json GetUserData(const Account& account, std::int64_t localMs);
  Json SetUserData(const Account& account, const std::string& packet);
  std::string GoogleCredential(const std::string& subject) const;

  std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
  test::TempFolder m_Temp;
  EmbeddedBackend m_Backend;
  std::unique_ptr<httplib::Client> m_Client;
};

}  // namespace server
