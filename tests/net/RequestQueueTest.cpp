#include <string>
#include <vector>

#include "data/store/DataManager.h"
#include "framework/screens/GameManager.h"
#include "tests/net/NetworkFixture.h"

namespace test {
namespace {

using server::CallFault;
using server::CallFaultMode;

int CoinQty() {
  for (const Item& item : DataManager::Instance()->UserData().ITEM) {
    if (item.ITEM_CODE == 101) return item.QTY;
  }
  return -1;
}

std::string SentPacket(const platform::CallRecord& call) {
  return call.payload.at("PACKET");
}

struct ClosingScreen : engine::Component {};

class RequestQueueTest : public NetworkTest {
 protected:
  void SetUp() override { SignInGuest(); }

  // Queues a coin change whose callback records its name.
  void QueueCoins(int qty, const std::string& name) {
    network->ReqSetUserData(CoinPacket(qty), [this, name] {
      callbacks.push_back(name);
      sentWhenCalledBack.push_back(Calls("set_user_data").size());
    });
  }

  std::vector<std::string> callbacks;
  std::vector<size_t> sentWhenCalledBack;
};

TEST_F(RequestQueueTest, ChangesAreSentOneAfterTheOtherBehindTheBusyOverlay) {
  QueueCoins(10, "first");
  QueueCoins(20, "second");
  EXPECT_FALSE(IsBusyShown()) << "the queue starts on the next frame";
  harness.Step(1, kFRAME);
  EXPECT_TRUE(IsBusyShown());
  // The first change has started: it is under way, or its reply came back so quickly that
  // it is already done (the worker may beat the main thread to the wait).
  EXPECT_TRUE(network->IsRequest() || callbacks == std::vector<std::string>{"first"});
  StepUntilIdle();

  EXPECT_EQ(callbacks, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(sentWhenCalledBack, (std::vector<size_t>{1, 2}))
      << "the second packet is sent only after the first reply was merged and called back";
  const std::vector<platform::CallRecord> sent = Calls("set_user_data");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(SentPacket(sent[0]), engine::DumpJson(CoinPacket(10)));
  EXPECT_EQ(SentPacket(sent[1]), engine::DumpJson(CoinPacket(20)));
  EXPECT_EQ(sent[0].payload.at("UUID"), Quillmark::FirebaseManager::Instance()->GetUUID());
  EXPECT_EQ(sent[0].payload.at("DT"), std::to_string(DataManager::Instance()->UserData().DT));
  EXPECT_EQ(CoinQty(), 20);
  EXPECT_FALSE(IsBusyShown());
  EXPECT_EQ(ShownPopup(), nullptr);
}

// Every way a change can fail shows the retry popup, keeps what is queued behind it, and
// sends the same packet again when the player confirms.
struct FailureCase {
  const char* name;
  CallFaultMode mode;
};

class FailedChangeTest : public RequestQueueTest,
                         public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedChangeTest, TheRetryPopupResendsThePacketAndTheQueueGoesOnInOrder) {
  AddFault({GetParam().mode, 1, "set_user_data", 3, {}});
  QueueCoins(10, "first");
  QueueCoins(20, "second");
  StepUntil([this] { return ShownPopup() != nullptr; });

  harness.Step(5, kFRAME);
  EXPECT_EQ(Calls("set_user_data").size(), 1u) << "nothing behind the failed change is sent";
  EXPECT_TRUE(callbacks.empty());
  EXPECT_EQ(network->RequestCount(), 2u) << "nothing queued is dropped";
  EXPECT_FALSE(IsBusyShown()) << "the overlay makes way for the popup";
  EXPECT_EQ(CoinQty(), -1) << "the store is unchanged";
  harness.PressBack();
  EXPECT_NE(ShownPopup(), nullptr) << "the back key does not close the retry popup";

  ConfirmPopup();
  StepUntilIdle();
  const std::vector<platform::CallRecord> sent = Calls("set_user_data");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(SentPacket(sent[1]), SentPacket(sent[0])) << "the same packet is sent again";
  EXPECT_EQ(SentPacket(sent[2]), engine::DumpJson(CoinPacket(20)));
  EXPECT_EQ(callbacks, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(CoinQty(), 20);
  EXPECT_EQ(ShownPopup(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedChangeTest,
                         ::testing::Values(FailureCase{"CallFails", CallFaultMode::Fail},
                                           FailureCase{"ErrorReply", CallFaultMode::Error},
                                           FailureCase{"EmptyReply", CallFaultMode::Empty}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestQueueTest, AReplyLaterThanTheTimeLimitIsAFailureAndIsNotMerged) {
  network->SetRequestTimeLimit(1.0);
  AddFault({CallFaultMode::Delay, 1, "set_user_data", 0, std::chrono::milliseconds(300)});
  QueueCoins(10, "first");
  harness.Step(1, kFRAME);
  harness.Step(5, 0.25f);  // more than a second of real time before the backend answers
  EXPECT_NE(ShownPopup(), nullptr);

  platform::CloudClient::DefaultInstance().WaitIdle();  // the late reply arrives
  harness.Step(3, kFRAME);
  EXPECT_TRUE(callbacks.empty()) << "the late reply is dropped";
  EXPECT_EQ(CoinQty(), -1);

  ConfirmPopup();
  StepUntilIdle();
  EXPECT_EQ(callbacks, std::vector<std::string>{"first"});
  EXPECT_EQ(CoinQty(), 10);
}

// The backend holds the first attempt past the time limit; the retry keeps the change's number
// (the backend applies a number once) and the next change gets a newer one.
TEST_F(RequestQueueTest, ARetryKeepsItsChangesNumberAndTheNextChangeGetsANewerOne) {
  network->SetRequestTimeLimit(1.0);
  platform::CloudClient::DefaultInstance().SetCallTimeLimit(std::chrono::milliseconds(300));
  AddFault({CallFaultMode::Delay, 1, "set_user_data", 0, std::chrono::milliseconds(60'000)});
  QueueCoins(10, "first");
  harness.Step(1, kFRAME);
  harness.Step(5, 0.25f);
  platform::CloudClient::DefaultInstance().WaitIdle();  // the client gives up on the attempt
  ConfirmPopup();
  StepUntilIdle();
  QueueCoins(20, "second");
  StepUntilIdle();
  EXPECT_EQ(callbacks, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(CoinQty(), 20);

  const std::vector<platform::CallRecord> sent = Calls("set_user_data");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].payload.at("SEQ"), sent[1].payload.at("SEQ"));
  EXPECT_LT(std::stoll(sent[1].payload.at("SEQ")), std::stoll(sent[2].payload.at("SEQ")));
  EXPECT_EQ(sent[0].payload.at("WRITER"), sent[2].payload.at("WRITER"));
  EXPECT_EQ(Calls("get_user_data").size(), 0u) << "signed in before the records were cleared";
}

TEST_F(RequestQueueTest, AFailedServerDataRequestAnswersFalseAndTheQueueGoesOn) {
  AddFault({CallFaultMode::Fail, 1, "get_server_data", 1, {}});
  std::vector<bool> answers;
  network->ReqGetServerData([&answers](bool good) { answers.push_back(good); });
  QueueCoins(10, "change");
  StepUntilIdle();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(ShownPopup(), nullptr) << "the caller tells the player";
  EXPECT_EQ(callbacks, std::vector<std::string>{"change"});
  EXPECT_FALSE(DataManager::Instance()->ServerData().has_value());
}

TEST_F(RequestQueueTest, ServerDataIsStoredAndRestartsTheTickClock) {
  harness.Step(40, 0.25f);
  bool answered = false;
  network->ReqGetServerData([&answered](bool good) { answered = good; });
  StepUntil([&answered] { return answered; });
  EXPECT_TRUE(DataManager::Instance()->ServerData().has_value());
  EXPECT_LT(Quillmark::GameManager::Instance()->GetTick(), 5.0f);
}

TEST_F(RequestQueueTest, TheCallbackOfAClosedOwnerIsSkippedAndTheQueueGoesOn) {
  engine::GameObject* screen = harness.scene().CreateObject("screen");
  auto* owner = screen->AddComponent<ClosingScreen>();
  std::vector<std::string> heard;
  for (const char* name : {"owned", "free"}) {
    auto request = NetworkManager::RequestFunction(
        "get_server_data", [] { return CloudRequest::Payload{}; },
        [&heard, name](const std::string&, bool) { heard.push_back(name); });
    if (std::string(name) == "owned") request->SetOwner(*owner);
    network->AddRequest(std::move(request));
  }
  QueueCoins(10, "change");
  // Closed before the first frame sends it: a deferred destroy would race a reply that is
  // already in when the request starts, and the callback would still run.
  harness.scene().DestroyImmediate(screen);
  StepUntilIdle();
  EXPECT_EQ(Calls("get_server_data").size(), 2u) << "the owned request still runs";
  EXPECT_EQ(heard, std::vector<std::string>{"free"});
  EXPECT_EQ(callbacks, std::vector<std::string>{"change"});
}

}  // namespace
}  // namespace test
