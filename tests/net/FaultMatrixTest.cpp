// Every request the client sends against every way the backend can fail it: a change waits on
// the retry popup and lands once when it is sent again; a read tells its caller and the queue
// goes on; the heartbeat fails quietly. Once the fault has cleared, the backend's document
// holds each change exactly once.
#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/store/DataManager.h"
#include "data/tables/BundleText.h"
#include "data/tables/TableManager.h"
#include "net/log/ActiveUserLogManager.h"
#include "server/Backend.h"
#include "server/DocumentStore.h"
#include "server/MergePatch.h"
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

// The design tables of the matrix: the stats (life stats 209, 210 of MAX 10), dia and coins,
// a necessity that feeds food, a costume, an illustration, the shop rows that sell the
// necessity and the costume, the stories of the schedule loop and a claimable goal.
const std::map<std::string, std::string> kTABLES = {
    {"Scripts/STATE.json", R"([{"INDEX": 200, "TYPE": 1, "STATE": {"MAX": 100}},
                               {"INDEX": 209, "TYPE": 2, "STATE": {"DEFAULT": 8, "MAX": 10}},
                               {"INDEX": 210, "TYPE": 2, "STATE": {"DEFAULT": 8, "MAX": 10}}])"},
    {"Scripts/ITEM.json", R"([{"INDEX": 100, "TYPE": 1}, {"INDEX": 101, "TYPE": 1},
                              {"INDEX": 401, "TYPE": 3, "LIFE_STAT": [{"INDEX": 210, "QTY": 3}]},
                              {"INDEX": 700, "TYPE": 4}, {"INDEX": 701, "TYPE": 4},
                              {"INDEX": 900, "TYPE": 6}])"},
    {"Scripts/VALUE.json", R"([{"INDEX": 10007, "VALUE": 500}])"},
    {"Scripts/SHOP.json",
     R"([{"INDEX": 401, "PAY": {"ITEM_CODE": 101, "QTY": 30}, "REWARD": [{"ITEM_CODE": 401, "QTY": 1}]},
         {"INDEX": 701, "PAY": {"ITEM_CODE": 101, "QTY": 100}, "REWARD": [{"ITEM_CODE": 701, "QTY": 1}]}])"},
    {"Scripts/STORY_SEQ.json",
     R"([{"INDEX": 23, "TYPE": 4, "REWARD": [{"TYPE": 1, "INDEX": 101, "QTY": 50}]},
         {"INDEX": 25, "TYPE": 5, "REWARD": [{"TYPE": 1, "INDEX": 101, "QTY": 20}]},
         {"INDEX": 26, "TYPE": 6}])"},
    {"Scripts/PERFORM.json",
     R"([{"INDEX": 3001, "GROUP_CODE": 30, "TYPE": 2,
          "IF": [{"TYPE": 2, "IS_COUNT": true, "QTY": 1}],
          "REWARD": {"TYPE": 1, "INDEX": 100, "QTY": 5}}])"},
};

// Player states the requests need, merged into the stored document before the sign-in.
constexpr const char* kCOINS = R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 500, "TYPE": 1}}})";
// Day 4 of a plan of two schedules, the first one running; stats and coins to change.
constexpr const char* kPLAN_RUNNING = R"({
    "DATE": 4,
    "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 500, "TYPE": 1}},
    "STATE": {"200": {"INDEX": 200, "QTY": 10, "TYPE": 1},
              "209": {"INDEX": 209, "QTY": 1, "TYPE": 2}},
    "SCHEDULE_LIST": {"0": {"INDEX": 5, "ORDER": 0}, "1": {"INDEX": 9, "ORDER": 1}},
    "SCHEDULE_ACTIVE": {"ORDER": 0, "FINISH_COUNT": 1, "SUCCESS_COUNT": 1}})";
// An expired mail (5), an event mail with coins to take (7) and two unread ones (8, 9).
constexpr const char* kMAILBOX = R"({
    "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 500, "TYPE": 1}},
    "MAIL": {"5": {"MAIL_ID": 5, "TYPE": 2, "STDT": 1, "EDDT": 2},
             "7": {"MAIL_ID": 7, "TYPE": 3, "OPEN_DT": 1,
                   "REWARD": [{"ITEM_CODE": 101, "QTY": 100}]},
             "8": {"MAIL_ID": 8, "TYPE": 3}, "9": {"MAIL_ID": 9, "TYPE": 3}}})";

// The live records of the mails with these ids.
std::vector<Mail*> LiveMails(std::initializer_list<int64_t> ids) {
  std::vector<Mail*> mails;
  for (Mail& mail : DataManager::Instance()->UserData().MAIL) {
    if (std::find(ids.begin(), ids.end(), mail.MAIL_ID) != ids.end()) mails.push_back(&mail);
  }
  EXPECT_EQ(mails.size(), ids.size()) << "a seeded mail is missing";
  return mails;
}

const ShopData& ShopRow(int32_t index) {
  return *TableManager::Instance()->GetShopData(index);
}

// A change request: the player state that makes it valid (merged into the stored document
// before the sign-in), the request, and what the document holds once it has landed beyond
// the packet itself. `done` runs once its reply has been merged (never for the requests that
// take no callback).
struct ChangeKind {
  const char* name;
  const char* seed = nullptr;
  std::function<void(NetworkManager&, std::function<void()> done)> send;
  const char* lands = "{}";
  bool callsBack = true;
};

const ChangeKind kCHANGES[] = {
    {.name = "SetUserData",
     .send = [](NetworkManager& n, auto done) { n.ReqSetUserData(CoinPacket(40), done); }},
    {.name = "InputName",
     .send = [](NetworkManager& n, auto done) { n.ReqInputName("Tester", done); }},
    {.name = "Review", .send = [](NetworkManager& n, auto done) { n.ReqReview(done); }},
    {.name = "LobbyAd", .send = [](NetworkManager& n, auto done) { n.ReqLobbyAd(done); }},
    {.name = "ShopAd",
     .send =
         [](NetworkManager& n, auto done) {
           n.ReqShopAd(Item{0, 101, 5, 1, 0}, done);
         }},
    {.name = "Offerwall",
     .send = [](NetworkManager& n, auto done) { n.ReqOfferwall("offerwall", 101, 7, done); }},
    {.name = "CostumeRelease",
     .send = [](NetworkManager& n, auto done) { n.ReqCostumeRelease(done); }},
    {.name = "UserInit", .send = [](NetworkManager& n, auto done) { n.ReqUserInit(done); }},
    {.name = "FinishTutorial",
     .send = [](NetworkManager& n, auto done) { n.ReqFinishTutorial(1, {}, false, done); }},
    {.name = "ScheduleActiveAd",
     .send = [](NetworkManager& n, auto done) { n.ReqScheduleActiveAd(done); }},
    {.name = "ScheduleActiveRetry",
     .send = [](NetworkManager& n, auto done) { n.ReqScheduleActiveRetry(1, done, std::nullopt); }},
    {.name = "StartSchedule",
     .send = [](NetworkManager& n, auto done) { n.ReqStartSchedule({}, done); }},
    {.name = "ResetTutorial",
     .send = [](NetworkManager& n, auto) { n.ReqResetTutorial(); },
     .callsBack = false},
    {.name = "ResetUserSchedule",
     .send = [](NetworkManager& n, auto) { n.ReqResetUserSchedule(); },
     .callsBack = false},
    // Food 5 of 10 and two necessities in the bag: one is eaten.
    {.name = "BagUseItem",
     .seed = R"({"ITEM": {"401": {"ITEM_CODE": 401, "QTY": 2, "TYPE": 3}},
                 "STATE": {"210": {"INDEX": 210, "QTY": 5, "TYPE": 2}}})",
     .send = [](NetworkManager& n, auto done) { n.ReqBagUseItem(401, done); },
     .lands = R"({"ITEM": {"401": {"QTY": 1}}, "STATE": {"210": {"QTY": 8}}})"},
    {.name = "Purchase",
     .seed = kCOINS,
     .send = [](NetworkManager& n, auto done) { n.ReqPurchase(ShopRow(401), done); },
     .lands = R"({"ITEM": {"101": {"QTY": 470}, "401": {"QTY": 1}}})"},
    {.name = "PurchaseAndUse",
     .seed = R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 500, "TYPE": 1}},
                 "STATE": {"210": {"INDEX": 210, "QTY": 5, "TYPE": 2}}})",
     .send = [](NetworkManager& n, auto done) { n.ReqPurchaseAndUse(ShopRow(401), done); },
     .lands = R"({"ITEM": {"101": {"QTY": 470}}, "STATE": {"210": {"QTY": 8}}})"},
    {.name = "PurchaseCostume",
     .seed = kCOINS,
     .send = [](NetworkManager& n, auto done) { n.ReqPurchaseCostume(ShopRow(701), done); },
     .lands =
         R"({"ITEM": {"101": {"QTY": 400}, "701": {"QTY": 1}}, "COSTUME": {"ITEM_CODE": 701}})"},
    {.name = "CostumeEquip",
     .seed = R"({"ITEM": {"701": {"ITEM_CODE": 701, "QTY": 1, "TYPE": 4}},
                 "COSTUME": {"ITEM_CODE": 700}})",
     .send = [](NetworkManager& n, auto done) { n.ReqCostumeEquip(701, done); },
     .lands = R"({"COSTUME": {"ITEM_CODE": 701}})"},
    // The illustration has been seen; its reward is taken.
    {.name = "GalleryReward",
     .seed = R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 500, "TYPE": 1},
                          "900": {"ITEM_CODE": 900, "QTY": 1, "TYPE": 6}}})",
     .send =
         [](NetworkManager& n, auto done) {
           n.ReqGalleryReward(900, Item{0, 101, 20, 1, 0}, done);
         },
     .lands = R"({"ITEM": {"101": {"QTY": 520}, "900": {"QTY": 1}}})"},
    // One schedule started: the goal of one schedule is claimable.
    {.name = "FinishPerform",
     .seed = R"({"ITEM": {"100": {"ITEM_CODE": 100, "QTY": 10, "TYPE": 1}},
                 "PERFORM": {"SCHEDULE_COUNT": 1}})",
     .send =
         [](NetworkManager& n, auto done) {
           n.ReqFinishPerform(*TableManager::Instance()->GetPerformData(3001), done);
         },
     .lands = R"({"ITEM": {"100": {"QTY": 15}}})"},
    {.name = "ClearUpMail",
     .seed = kMAILBOX,
     .send = [](NetworkManager& n, auto done) { n.ReqClearUpMail(done); },
     .lands = R"({"MAIL": {"5": null, "7": {"MAIL_ID": 7}}})"},
    {.name = "OpenMail",
     .seed = kMAILBOX,
     .send = [](NetworkManager& n, auto done) { n.ReqOpenMail(*LiveMails({8})[0], done); },
     .lands = R"({"MAIL": {"9": {"MAIL_ID": 9}}})"},
    {.name = "OpenMailAll",
     .seed = kMAILBOX,
     .send =
         [](NetworkManager& n, auto done) {
           n.ReqOpenMailAll(LiveMails({7, 8, 9}), done);
         },
     .lands = R"({"MAIL": {"7": {"OPEN_DT": 1}}})"},
    // An expired mail given to a mail request clears the mailbox up instead; the toast
    // tells the player and the given callback does not run.
    {.name = "OpenExpiredMail",
     .seed = kMAILBOX,
     .send = [](NetworkManager& n, auto done) { n.ReqOpenMail(*LiveMails({5})[0], done); },
     .lands = R"({"MAIL": {"5": null, "8": {"MAIL_ID": 8}}})",
     .callsBack = false},
    {.name = "OpenMailAllWithAnExpiredOne",
     .seed = kMAILBOX,
     .send =
         [](NetworkManager& n, auto done) {
           n.ReqOpenMailAll(LiveMails({5, 8}), done);
         },
     .lands = R"({"MAIL": {"5": null, "9": {"MAIL_ID": 9}}})",
     .callsBack = false},
    {.name = "ObtainExpiredMail",
     .seed = kMAILBOX,
     .send =
         [](NetworkManager& n, auto done) {
           n.ReqObtainMail(LiveMails({5}), {{101, 100}}, done);
         },
     .lands = R"({"MAIL": {"5": null}, "ITEM": {"101": {"QTY": 500}}})",
     .callsBack = false},
    {.name = "DeleteMail",
     .seed = kMAILBOX,
     .send =
         [](NetworkManager& n, auto done) {
           n.ReqDeleteMail(LiveMails({8, 9}), done);
         },
     .lands = R"({"MAIL": {"8": null, "9": null, "7": {"MAIL_ID": 7}}})"},
    {.name = "ObtainMail",
     .seed = kMAILBOX,
     .send =
         [](NetworkManager& n, auto done) {
           n.ReqObtainMail(LiveMails({7}), {{101, 100}}, done);
         },
     .lands = R"({"ITEM": {"101": {"QTY": 600}}})"},
    // Food ran out on the running schedule: the death ending 25 is next.
    {.name = "StartDeath",
     .seed = kPLAN_RUNNING,
     .send =
         [](NetworkManager& n, auto done) {
           n.ReqStartDeath({{209, -1}}, {}, 25, done);
         },
     .lands = R"({"STATE": {"209": {"QTY": 0}},
                  "SCHEDULE_ACTIVE": {"DEATH_ENDING_STORY_INDEX": 25, "ING_COUNT": 0}})"},
    {.name = "FinishDeathEndingStory",
     .seed = kPLAN_RUNNING,
     .send = [](NetworkManager& n, auto done) { n.ReqFinishDeathEndingStory(25, done); },
     .lands = R"({"STORY": {"25": {"INDEX": 25}}, "SCHEDULE_ACTIVE": {"IS_ACTIVE_RETRY": true}})"},
    // A search event on the running schedule: the choice gives strength, coins and story 23.
    {.name = "ScheduleSearchEvent",
     .seed = kPLAN_RUNNING,
     .send =
         [](NetworkManager& n, auto done) {
           const VNSelectData choice =
               VNSelectData::FromJson(engine::ParseJson(
                                          R"({"SELECT_INDEX": 40, "STORY_INDEX": 23,
                   "REWARD": [{"ITEM_CODE": 200, "QTY": 3}]})")
                                          .value());
           n.ReqScheduleSearchEvent({{200, 5}}, {Item{0, 101, 10, 1, 0}}, choice, done);
         },
     .lands = R"({"STATE": {"200": {"QTY": 18}}, "SELECT": {"40": {"INDEX": 40}},
                  "ITEM": {"101": {"QTY": 510}},
                  "SCHEDULE_ACTIVE": {"SEARCH_STORY_INDEX": 23, "AD_REWARD_QTY": 10}})"},
    {.name = "FinishStory",
     .seed = kPLAN_RUNNING,
     .send =
         [](NetworkManager& n, auto done) {
           n.ReqFinishStory(*TableManager::Instance()->GetStorySeqData(23), done);
         },
     .lands = R"({"STORY": {"23": {"INDEX": 23}}, "ITEM": {"101": {"QTY": 550}},
                  "SCHEDULE_ACTIVE": {"SEARCH_STORY_INDEX": 0}})"},
    {.name = "NormalEndingStory",
     .seed = kPLAN_RUNNING,
     .send = [](NetworkManager& n, auto done) { n.ReqNormalEndingStory(26, done); },
     .lands = R"({"SCHEDULE_ACTIVE": {"NORMAL_ENDING_STORY_INDEX": 26}})"},
    {.name = "Reset",
     .seed = kPLAN_RUNNING,
     .send = [](NetworkManager& n, auto) { n.ReqReset(); },
     .lands = R"({"SCHEDULE_LIST": null, "SCHEDULE_ACTIVE": {"ORDER": -1}})",
     .callsBack = false},
    {.name = "ResetUser",
     .seed = kPLAN_RUNNING,
     .send = [](NetworkManager& n, auto done) { n.ReqResetUser(done); },
     .lands = R"({"ITEM": null, "STATE": null, "SCHEDULE_LIST": null})"},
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

// The live data counts the items and stats the document landed with: the reply was merged
// once.
::testing::AssertionResult LiveDataHolds(const server::Json& lands) {
  const DataManager& data = *DataManager::Instance();
  for (const char* section : {"ITEM", "STATE"}) {
    if (!lands.contains(section) || !lands[section].is_object()) continue;
    for (const auto& [key, entry] : lands[section].items()) {
      if (!entry.contains("QTY")) continue;
      const int32_t code = std::stoi(key);
      const int32_t live = std::string_view(section) == "ITEM" ? data.GetUserItemCount(code)
                                                               : data.GetUserStat(code, false);
      if (live != entry["QTY"]) {
        return ::testing::AssertionFailure()
               << "live " << section << " " << key << " is " << live << ", not " << entry["QTY"];
      }
    }
  }
  return ::testing::AssertionSuccess();
}

class FaultMatrixTest : public NetworkTest {
 protected:
  FaultMatrixTest() {
    BundleText::SetReader([](std::string_view, std::string_view path,
                             std::string_view extension) -> std::optional<std::string> {
      auto found = kTABLES.find(std::string(path) + std::string(extension));
      if (found == kTABLES.end()) return std::nullopt;
      return found->second;
    });
    TableManager::Instance()->Initialization();
  }
  ~FaultMatrixTest() override {
    BundleText::SetReader(BundleText::FolderReader(BundleText::DefaultFolder()));
  }

  void SetUp() override {
    SignInGuest();
    network->SetRequestTimeLimit(1.0);
    platform::CloudClient::DefaultInstance().SetCallTimeLimit(kCALL_LIMIT);
  }

  // Merges the state into the stored document and signs in again, as a player who left
  // the game in that state comes back to it.
  void Seed(const char* state) {
    const bool stored = backend.Service().Documents().Update(
        Quillmark::FirebaseManager::Instance()->GetUUID(),
        [state](server::DocumentStore::Record& record) {
          server::ApplyMergePatch(record.body, server::Json::parse(state));
        });
    ASSERT_TRUE(stored);
    SignInGuest();
    ASSERT_TRUE(HoldsPatch(Document(), server::Json::parse(state))) << "the seed did not land";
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
  if (kind.seed) {
    ASSERT_NO_FATAL_FAILURE(Seed(kind.seed));
  }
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
  EXPECT_TRUE(HoldsPatch(landed, server::Json::parse(kind.lands)));
  EXPECT_TRUE(LiveDataHolds(server::Json::parse(kind.lands)));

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
