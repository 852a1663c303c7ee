// Every request the client sends against every way the backend can fail it: a change waits on
// the retry popup and lands once when it is sent again; a read tells its caller and the queue
// goes on; the heartbeat fails quietly. Once the fault has cleared, the backend's document
// holds each change exactly once.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "data/store/DataManager.h"
#include "net/log/ActiveUserLogManager.h"
#include "server/Backend.h"
#include "server/DocumentStore.h"
#include "tests/net/NetworkFixture.h"

namespace test {
namespace {

using server::CallFault;
using server::CallFaultMode;

// The backend holds a delayed attempt this long: past the queue's limit in stepped time, short
// in real time, so the late reply arrives while the retry popup is up.
constexpr std::chrono::milliseconds kLATE_REPLY{100};
// The backend client gives up on a call that is never answered after this long.
constexpr std::chrono::milliseconds kCALL_LIMIT{200};

struct FaultCase {
  const char* name;
  CallFaultMode mode;
};

const FaultCase kFAULTS[] = {{"Fail", CallFaultMode::Fail},
                             {"ErrorCode", CallFaultMode::Error},
                             {"DelayPastLimit", CallFaultMode::Delay},
                             {"EmptyReply", CallFaultMode::Empty},
                             {"NoAnswer", CallFaultMode::NeverAnswer}};

// A change packet sent through its request; `done` runs once its reply has been merged
// (never for the requests that take no callback).
struct ChangeKind {
  const char* name;
  std::function<void(NetworkManager&, std::function<void()> done)> send;
  bool callsBack = true;
};

const ChangeKind kCHANGES[] = {
    {"SetUserData",
     [](NetworkManager& n, std::function<void()> done) {
       n.ReqSetUserData(CoinPacket(40), std::move(done));
     }},
    {"InputName", [](NetworkManager& n, auto done) { n.ReqInputName("Tester", std::move(done)); }},
    {"Review", [](NetworkManager& n, auto done) { n.ReqReview(std::move(done)); }},
    {"LobbyAd", [](NetworkManager& n, auto done) { n.ReqLobbyAd(std::move(done)); }},
    {"ShopAd",
     [](NetworkManager& n, auto done) {
       n.ReqShopAd(Item{0, 101, 5, 1, 0}, std::move(done));
     }},
    {"Offerwall",
     [](NetworkManager& n, auto done) { n.ReqOfferwall("offerwall", 101, 7, std::move(done)); }},
    {"CostumeRelease", [](NetworkManager& n, auto done) { n.ReqCostumeRelease(std::move(done)); }},
    {"UserInit", [](NetworkManager& n, auto done) { n.ReqUserInit(std::move(done)); }},
    {"FinishTutorial",
     [](NetworkManager& n, auto done) { n.ReqFinishTutorial(1, {}, false, std::move(done)); }},
    {"ScheduleActiveAd",
     [](NetworkManager& n, auto done) { n.ReqScheduleActiveAd(std::move(done)); }},
    {"ScheduleActiveRetry",
     [](NetworkManager& n, auto done) {
       n.ReqScheduleActiveRetry(1, std::move(done), std::nullopt);
     }},
    {"StartSchedule",
     [](NetworkManager& n, auto done) { n.ReqStartSchedule({}, std::move(done)); }},
    {"ResetTutorial", [](NetworkManager& n, auto) { n.ReqResetTutorial(); }, false},
    {"ResetUserSchedule", [](NetworkManager& n, auto) { n.ReqResetUserSchedule(); }, false},
};

// Every member of the merge patch is in the document as the patch sets it (null: removed).
::testing::AssertionResult HoldsPatch(const server::Json& document, const server::Json& patch,
                                      const std::string& where = "") {
  for (auto member = patch.begin(); member != patch.end(); ++member) {
    const std::string path = where + "/" + member.key();
    const bool present = document.is_object() && document.contains(member.key());
    if (member->is_null()) {
      if (present) return ::testing::AssertionFailure() << path << " was not removed";
    } else if (!present) {
      return ::testing::AssertionFailure() << path << " is missing";
    } else if (member->is_object()) {
      if (auto inner = HoldsPatch(document[member.key()], *member, path); !inner) return inner;
    } else if (document[member.key()] != *member) {
      return ::testing::AssertionFailure()
             << path << " is " << document[member.key()].dump() << ", not " << member->dump();
    }
  }
  return ::testing::AssertionSuccess();
}

class FaultMatrixTest : public NetworkTest {
 protected:
  void SetUp() override {
    SignInGuest();
    network->SetRequestTimeLimit(1.0);
    platform::CloudClient::DefaultInstance().SetCallTimeLimit(kCALL_LIMIT);
  }

  void AddFaultOn(CallFaultMode mode, const std::string& callable) {
    AddFault({mode, 1, callable, 3, kLATE_REPLY});
  }

  // Steps past the queue's limit in large frames until the condition holds.
  void StepPastTheLimitUntil(const std::function<bool()>& condition) {
    ASSERT_TRUE(harness.StepUntil(condition, 200, 0.25f));
  }

  server::Json Document() {
    const auto record =
        backend.Service().Documents().Read(Quillmark::FirebaseManager::Instance()->GetUUID());
    return record ? record->body : server::Json();
  }
};

class ChangeFaultTest : public FaultMatrixTest,
                        public ::testing::WithParamInterface<std::tuple<ChangeKind, FaultCase>> {};

TEST_P(ChangeFaultTest, WaitsOnTheRetryPopupAndLandsOnceWhenSentAgain) {
  const auto& [kind, fault] = GetParam();
  const server::Json before = Document();
  AddFaultOn(fault.mode, "set_user_data");
  int calledBack = 0;
  kind.send(*network, [&calledBack] { ++calledBack; });
  StepPastTheLimitUntil([this] { return ShownPopup() != nullptr; });
  // A late reply or a given-up call completes before the player answers.
  platform::CloudClient::DefaultInstance().WaitIdle();
  harness.Step(3, kFRAME);

  ASSERT_EQ(Calls("set_user_data").size(), 1u);
  EXPECT_EQ(network->RequestCount(), 1u) << "the failed change stays queued";
  EXPECT_FALSE(IsBusyShown());
  const server::Json packet = server::Json::parse(Calls("set_user_data")[0].payload.at("PACKET"));
  EXPECT_EQ(calledBack, 0) << "a failed change does not call back";
  if (fault.mode != CallFaultMode::Delay) {
    EXPECT_EQ(Document(), before) << "a refused attempt changes nothing";
  }

  ConfirmPopup();
  StepUntilIdle();
  EXPECT_EQ(calledBack, kind.callsBack ? 1 : 0);
  EXPECT_EQ(ShownPopup(), nullptr);
  const std::vector<platform::CallRecord> sent = Calls("set_user_data");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].payload.at("PACKET"), sent[0].payload.at("PACKET"));
  EXPECT_EQ(sent[1].payload.at("SEQ"), sent[0].payload.at("SEQ"));
  const server::Json landed = Document();
  EXPECT_TRUE(HoldsPatch(landed, packet));

  // A newer change is not undone by anything of the faulted one.
  network->ReqSetUserData(CoinPacket(77), nullptr);
  StepUntilIdle();
  backend.Service().Faults().Clear();
  platform::CloudClient::DefaultInstance().WaitIdle();
  EXPECT_TRUE(HoldsPatch(Document(), CoinPacket(77)));
}

INSTANTIATE_TEST_SUITE_P(Matrix, ChangeFaultTest,
                         ::testing::Combine(::testing::ValuesIn(kCHANGES),
                                            ::testing::ValuesIn(kFAULTS)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

class ReadFaultTest : public FaultMatrixTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ReadFaultTest, ServerDataAnswersFalseThenTrueOnceTheFaultHasCleared) {
  const server::Json before = Document();
  AddFaultOn(GetParam().mode, "get_server_data");
  std::vector<bool> answers;
  network->ReqGetServerData([&answers](bool good) { answers.push_back(good); });
  StepPastTheLimitUntil([&answers] { return !answers.empty(); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(ShownPopup(), nullptr) << "the caller tells the player";
  platform::CloudClient::DefaultInstance().WaitIdle();

  network->ReqGetServerData([&answers](bool good) { answers.push_back(good); });
  StepUntilIdle();
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_TRUE(DataManager::Instance()->ServerData().has_value());
  EXPECT_EQ(Document(), before);
}

TEST_P(ReadFaultTest, SignInHearsFailureThenSucceedsOnceTheFaultHasCleared) {
  AddFaultOn(GetParam().mode, "get_user_data");
  network->ReqLogin(kLOGIN_TYPE::Guest);
  StepPastTheLimitUntil([this] { return !title->received.empty(); });
  EXPECT_EQ(title->received, std::vector{RecordingTitle::kNOTIFY::SignInFailure});
  EXPECT_EQ(ShownPopup(), nullptr);
  platform::CloudClient::DefaultInstance().WaitIdle();

  title->received.clear();
  network->ReqLogin(kLOGIN_TYPE::Guest);
  StepUntil([this] { return !title->received.empty(); });
  EXPECT_EQ(title->received, std::vector{RecordingTitle::kNOTIFY::SignInSuccess});
}

TEST_P(ReadFaultTest, TheHeartbeatFailsQuietlyAndItsStampLandsOnceSentAgain) {
  auto* heartbeat = ActiveUserLogManager::Instance();
  AddFaultOn(GetParam().mode, "set_user_active_dt");
  heartbeat->ReqSetUserActiveDT(123456);
  StepPastTheLimitUntil([heartbeat] { return !heartbeat->IsRequest(); });
  EXPECT_EQ(ShownPopup(), nullptr);
  EXPECT_FALSE(IsBusyShown());
  platform::CloudClient::DefaultInstance().WaitIdle();
  if (GetParam().mode != CallFaultMode::Delay) {
    EXPECT_FALSE(Document().contains("ACTIVE_DT"));
  }

  heartbeat->ReqSetUserActiveDT(234567);
  StepUntil([heartbeat] { return !heartbeat->IsRequest(); });
  EXPECT_EQ(Document()["ACTIVE_DT"], 234567);
  EXPECT_EQ(DataManager::Instance()->UserData().ACTIVE_DT, 234567);
}

INSTANTIATE_TEST_SUITE_P(Matrix, ReadFaultTest, ::testing::ValuesIn(kFAULTS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
