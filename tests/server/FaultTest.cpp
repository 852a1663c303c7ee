/*
 * Drives the backend's fault switch over HTTP and checks how ordinary calls answer while a fault
 * is waiting. A fault is posted to /test/fault with the administrator key and stays in the running
 * backend until calls use it up or /test/clear removes it. The order of posting and calling
 * therefore decides which call is hit. The last test starts a backend of its own without test
 * mode, where faults must have no effect.
 */
#include "tests/server/BackendFixture.h"

namespace server {
namespace {

class FaultTest : public BackendFixture {
 protected:
  // An ASSERT leaves only this helper, not the calling test, so after a refused fault the test
  // goes on and its later checks fail too.
  void AddFault(const Json& fault) {
    auto response = Post("/test/fault", fault, "", kAdminKey);
    ASSERT_TRUE(response);
    ASSERT_EQ(response->status, 200) << response->body;
  }
  // Returns the HTTP status, which separates a failed call from one that answers 200 with an ERROR
  // in its body.
  int GetServerData(Json& result) { return Call("get_server_data", nullptr, "", result); }
};

// Without a count, one call uses the fault up, so the second call is answered normally.
TEST_F(FaultTest, FailFaultFailsTheNextCallOnly) {
  AddFault({{"target", "call"}, {"mode", "fail"}});
  Json result;
  EXPECT_EQ(GetServerData(result), 500);
  EXPECT_EQ(GetServerData(result), 200);
}

TEST_F(FaultTest, ErrorFaultAnswersTheErrorCode) {
  AddFault({{"target", "call"}, {"mode", "error"}, {"code", 3}, {"count", 2}});
  Json result;
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(GetServerData(result), 200);
    EXPECT_EQ(result.dump(), R"({"ERROR":3})");
  }
  // The count of 2 was spent in the loop, so this third call gets real data again.
  GetServerData(result);
  EXPECT_TRUE(result.contains("PLATFORM"));
}

TEST_F(FaultTest, EmptyFaultAnswersAnEmptyText) {
  AddFault({{"target", "call"}, {"mode", "empty"}});
  auto response = Post("/call/get_server_data", Json::object());
  EXPECT_EQ(response->body, R"({"result":""})");
}

TEST_F(FaultTest, FaultsCanNameTheirCallable) {
  AddFault({{"target", "call"}, {"mode", "fail"}, {"callable", "set_user_data"}});
  Json result;
  // A call to another callable must neither fail nor use up the fault, which still has to hit
  // set_user_data below.
  EXPECT_EQ(GetServerData(result), 200);
  const Account ann = Guest();
  EXPECT_EQ(Call("set_user_data", {{"UUID", ann.userId}, {"PACKET", "{}"}}, ann.token, result),
            500);
}

TEST_F(FaultTest, DelayFaultHoldsTheAnswer) {
  AddFault({{"target", "call"}, {"mode", "delay"}, {"delay_ms", 200}});
  const auto start = std::chrono::steady_clock::now();
  Json result;
  EXPECT_EQ(GetServerData(result), 200);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST_F(FaultTest, NeverFaultHoldsTheCallUntilCleared) {
  AddFault({{"target", "call"}, {"mode", "never"}});
  httplib::Client impatient("127.0.0.1", m_Backend.Port());
  // Zero seconds plus 300,000 microseconds: the client gives up after 0.3 seconds, and a post
  // without an answer converts to false.
  impatient.set_read_timeout(0, 300'000);
  EXPECT_FALSE(impatient.Post("/call/get_server_data", "{}", "application/json"));
  EXPECT_EQ(Post("/test/clear", Json::object(), "", kAdminKey)->status, 200);
  Json result;
  EXPECT_EQ(GetServerData(result), 200);
}

TEST_F(FaultTest, TheFaultSwitchNeedsTheAdministratorKey) {
  const Json fault = {{"target", "call"}, {"mode", "fail"}};
  EXPECT_EQ(Post("/test/fault", fault)->status, 403);
  EXPECT_EQ(Post("/test/fault", fault, "", "wrong")->status, 403);
  // The key is right here, so the unknown mode is reported as 400 and not 403. The call below then
  // shows that no refused post left a fault behind.
  EXPECT_EQ(Post("/test/fault", {{"target", "call"}, {"mode", "explode"}}, "", kAdminKey)->status,
            400);
  Json result;
  EXPECT_EQ(GetServerData(result), 200);
}

TEST(FaultModeTest, OutsideTestModeNoFaultIsAccepted) {
  ServerSettings settings;
  settings.adminKey = "key";
  EmbeddedBackend backend;
  std::string error;
  ASSERT_TRUE(backend.Start(settings, error)) << error;
  backend.Service().Faults().Add(CallFault{});
  httplib::Client client("127.0.0.1", backend.Port());
  // The key matches the configured one, so the 404 comes from test mode being off, not from a
  // failed key check.
  auto refused = client.Post("/test/fault", httplib::Headers{{"X-Admin-Key", "key"}},
                             R"({"target":"call","mode":"fail"})", "application/json");
  EXPECT_EQ(refused->status, 404);
  // Even a fault placed directly is ignored.
  EXPECT_EQ(client.Post("/call/get_server_data", "{}", "application/json")->status, 200);
}

}  // namespace
}  // namespace server
