/*
 * Sends callable functions from the cloud client to the fixture's backend and checks status, reply
 * text and records. Each test begins with a guest signed in, whose id goes into the user payloads.
 * Failures are made by adding a fault to the backend before the call that should meet it, so the
 * order of the two matters.
 */
#include <nlohmann/json.hpp>

#include "tests/platform/CloudFixture.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

class CloudCallTest : public CloudFixture {
 protected:
  void SetUp() override {
    CloudFixture::SetUp();
    m_UserId = SignInGuest().data;
  }
  void InjectFault(server::CallFaultMode mode, int errorCode = 1,
                   std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
    server::CallFault fault;
    fault.mode = mode;
    fault.errorCode = errorCode;
    fault.delay = delay;
    Service().Faults().Add(fault);
  }
  // A local time of a real time zone: the backend refuses any other.
  CallPayload UserPayload() const {
    return {{"UUID", m_UserId}, {"LOCAL_DT", std::to_string(server::Backend::NowMs())}};
  }

  std::string m_UserId;
};

TEST_F(CloudCallTest, CallablesAnswerJsonTextAndAreRecorded) {
  const TaskResult fetched = Call("get_user_data", UserPayload());
  ASSERT_EQ(fetched.status, TaskStatus::Completed) << fetched.error;
  EXPECT_EQ(Json::parse(fetched.data)["CONNECT_COUNT"], 1);

  const CallPayload change = {{"UUID", m_UserId}, {"DT", "0"}, {"PACKET", R"({"NAME":"ann"})"}};
  const TaskResult changed = Call("set_user_data", change);
  // The reply gives the changed member back with ERROR 0 in front; the comparison is on the raw
  // text, so the member order counts.
  EXPECT_EQ(changed.data, R"({"ERROR":0,"NAME":"ann"})");

  const auto records = m_Client->Records();
  // The guest sign-in of SetUp and the two calls here make at least three.
  ASSERT_GE(records.size(), 3u);
  const CallRecord& last = records.back();
  EXPECT_EQ(last.kind, CallRecord::Kind::Callable);
  EXPECT_EQ(last.name, "set_user_data");
  EXPECT_EQ(last.payload.at("PACKET"), R"({"NAME":"ann"})");
  EXPECT_EQ(last.reply, changed.data);
  EXPECT_EQ(last.status, TaskStatus::Completed);
}

TEST_F(CloudCallTest, ACallWithoutPayloadWorks) {
  const TaskResult result = Call("get_server_data", std::nullopt);
  ASSERT_EQ(result.status, TaskStatus::Completed) << result.error;
  EXPECT_TRUE(Json::parse(result.data).contains("PLATFORM"));
}

TEST_F(CloudCallTest, FaultModesReachTheContinuation) {
  InjectFault(server::CallFaultMode::Fail);
  EXPECT_EQ(Call("get_user_data", UserPayload()).status, TaskStatus::Faulted);

  // An error code from the function is still an answer: the task is Completed, and the caller has
  // to read ERROR in the data. An empty reply is Completed as well, while Fail gives Faulted.
  InjectFault(server::CallFaultMode::Error, 3);
  const TaskResult error = Call("get_user_data", UserPayload());
  EXPECT_EQ(error.status, TaskStatus::Completed);
  EXPECT_EQ(error.data, R"({"ERROR":3})");

  InjectFault(server::CallFaultMode::Empty);
  const TaskResult empty = Call("get_user_data", UserPayload());
  EXPECT_EQ(empty.status, TaskStatus::Completed);
  EXPECT_TRUE(empty.data.empty());

  InjectFault(server::CallFaultMode::Delay, 1, std::chrono::milliseconds(100));
  EXPECT_EQ(Call("get_user_data", UserPayload()).status, TaskStatus::Completed);
}

TEST_F(CloudCallTest, AnUnansweredCallEndsAtTheTimeLimit) {
  // Shortens the wait; the timeout must show as Faulted in the continuation and in the record
  // alike.
  m_Client->SetCallTimeLimit(std::chrono::milliseconds(300));
  InjectFault(server::CallFaultMode::NeverAnswer);
  const TaskResult result = Call("get_user_data", UserPayload());
  EXPECT_EQ(result.status, TaskStatus::Faulted);
  EXPECT_EQ(m_Client->Records().back().status, TaskStatus::Faulted);
}

// The client runs calls on several workers: a call the backend holds must not stop the next.
TEST_F(CloudCallTest, ACallHeldByTheBackendDoesNotHoldTheNextCall) {
  InjectFault(server::CallFaultMode::NeverAnswer);
  std::promise<TaskResult> held;
  // The loop after this call waits until the held call has used up the fault; without it the next
  // call could meet the fault instead.
  m_Client->CallFunction("get_user_data", UserPayload(),
                         [&](const TaskResult& result) { held.set_value(result); });
  while (Service().Faults().HasCallFaults()) std::this_thread::yield();
  // If the held call did block the next one, this limit would end that one as Faulted instead of
  // leaving the test waiting.
  m_Client->SetCallTimeLimit(std::chrono::milliseconds(5000));
  const TaskResult next = Call("get_server_data", std::nullopt);
  EXPECT_EQ(next.status, TaskStatus::Completed) << next.error;
  Service().Faults().Clear();
  // The continuation writes to the local promise by reference, so the test must not return before
  // it has run.
  held.get_future().wait();
}

TEST_F(CloudCallTest, CancelAllEndsCallsInFlight) {
  InjectFault(server::CallFaultMode::NeverAnswer);
  std::promise<TaskResult> done;
  m_Client->CallFunction("get_user_data", UserPayload(),
                         [&](const TaskResult& result) { done.set_value(result); });
  // Gives the call time to reach the backend, so that the cancel hits it in flight.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  m_Client->CancelAll();
  EXPECT_EQ(done.get_future().get().status, TaskStatus::Cancelled);
}

TEST_F(CloudCallTest, TheUploadToolsSendTheAdministratorKey) {
  CloudSettings settings = ClientSettings();
  // The fixture's client settings set no key, so the same call through m_Client is refused below.
  settings.adminKey = kAdminKey;
  CloudClient tools{settings};
  std::promise<TaskResult> done;
  tools.CallFunction("checkServerData", CallPayload{{"SERVER_VERSION", "1"}},
                     [&](const TaskResult& result) { done.set_value(result); });
  const TaskResult allowed = done.get_future().get();
  EXPECT_EQ(allowed.status, TaskStatus::Completed) << allowed.error;
  EXPECT_EQ(Call("checkServerData", CallPayload{{"SERVER_VERSION", "1"}}).status,
            TaskStatus::Faulted);
}

TEST_F(CloudCallTest, TheDefaultInstanceIsConfigurable) {
  CloudClient::ConfigureDefault(ClientSettings());
  std::promise<TaskResult> done;
  CloudClient::DefaultInstance().CallFunction(
      "get_server_data", std::nullopt, [&](const TaskResult& result) { done.set_value(result); });
  EXPECT_EQ(done.get_future().get().status, TaskStatus::Completed);
  // The default instance outlives the test, so the address of the fixture's backend must not stay
  // in it.
  CloudClient::ConfigureDefault(CloudSettings{});
}

}  // namespace
}  // namespace platform
