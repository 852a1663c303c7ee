#pragma once

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

#include "platform/cloud/CloudClient.h"
#include "platform/cloud/SignInProvider.h"
#include "server/Backend.h"
#include "server/EmbeddedBackend.h"

namespace platform {

// The real backend on a free loopback port and a cloud client pointed at it.
class CloudFixture : public ::testing::Test {
 protected:
  static constexpr const char* kAdminKey = "platform-test-admin";

  void SetUp() override;
  void TearDown() override;

  // Starts an operation and waits for its continuation; also checks that it ran on a worker.
  template <class Start>
  TaskResult Await(Start start) {
    std::promise<TaskResult> done;
    auto future = done.get_future();
    const auto caller = std::this_thread::get_id();
    start([&done, caller](const TaskResult& result) {
      EXPECT_NE(std::this_thread::get_id(), caller);
      done.set_value(result);
    });
    return future.get();
  }

  CloudSettings ClientSettings() const;
  TaskResult Call(const std::string& name, std::optional<CallPayload> payload);
  TaskResult SignInGuest();
  SignInProvider MakeProvider(const std::string& provider, const std::string& account) const;
  server::Backend& Service() { return m_Backend.Service(); }

  server::ServerSettings m_Settings;
  server::EmbeddedBackend m_Backend;
  std::unique_ptr<CloudClient> m_Client;
};

}  // namespace platform
