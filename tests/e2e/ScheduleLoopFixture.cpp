/*
 * Drives the schedule tests by issuing the game's own requests and stepping frames until they
 * settle. SignInGuest has to run first: it sets m_User, under which Stored looks up the document,
 * and loads the tables that SetStats and FinishStory read. Send, StartPlanDays and FinishStory
 * wait on WaitForRequests before they go on, so a test can compare stored data once they return.
 * The hooks set in the constructor fill stories and lobbyReturns.
 */
#include "tests/e2e/ScheduleLoopFixture.h"

#include <optional>

#include "data/store/DataManager.h"
#include "data/tables/BundleText.h"
#include "data/tables/TableManager.h"
#include "engine/util/Random.h"
#include "framework/text/TextManager.h"
#include "net/NetworkManager.h"
#include "platform/adverts/AdvertClient.h"
#include "platform/cloud/CloudClient.h"
#include "screens/schedule/ScheduleStories.h"
#include "screens/schedule/UIScheduleActive.h"
#include "services/adverts/AppLovinManager.h"
#include "services/firebase/FirebaseManager.h"

namespace test {

ScheduleLoopTest::ScheduleLoopTest() {
  platform::AdvertClient::Shared().ResetForTests();
  // Both hooks are static and capture this, so the destructor replaces them with empty functions
  // before the members they write to are gone.
  ScheduleStories::SetPlayer([this](int32_t story, bool) { stories.push_back(story); });
  ScheduleStories::SetLobby([this] { ++lobbyReturns; });
}

ScheduleLoopTest::~ScheduleLoopTest() {
  ScheduleStories::SetPlayer({});
  ScheduleStories::SetLobby({});
  platform::AdvertClient::Shared().ResetForTests();
}

void ScheduleLoopTest::SignInGuest() {
  StartUp();
  TitleStandIn* title = OpenTitle();
  ASSERT_NE(title, nullptr);
  NetworkManager* network = NetworkManager::Instance();
  std::optional<bool> fetched;
  network->ReqGetServerData([&fetched](bool success) { fetched = success; });
  // The optional tells "no answer yet" from an answer of false, so a failed fetch ends the wait
  // too.
  StepUntil([&fetched] { return fetched.has_value(); });
  network->ReqLogin(kLOGIN_TYPE::Guest);
  StepUntil([title] { return !title->heard.empty(); });
  // Read only after the title has heard a login result, because the id belongs to the signed-in
  // user.
  m_User = Quillmark::FirebaseManager::Instance()->GetUUID();
  TableManager::Instance()->Initialization();
  const std::optional<std::string> texts =
      BundleText::Read("Scripts", "Scripts/STRING_SERVER", ".json");
  Quillmark::TextManager::Instance()->LoadBundleTextFile(texts.value_or(""));
  network->ReqUserInit({});
  Quillmark::AppLovinManager::Instance()->Initialization();
  StepUntil([] { return platform::AdvertClient::Shared().CountCalls("Load ") >= 2; });
  // The tutorials of the schedule screens are seen, so the screens go straight on.
  Send({{"TUTORIAL", {{"1", {{"TYPE", 2}}}, {"2", {{"TYPE", 3}}}, {"3", {{"TYPE", 4}}}}}});
  // These resets come last, so that nothing done during the sign-in uses up the seeded sequence or
  // shows up in SentPackets.
  manager.Clear();
  engine::Random::Shared().Seed(11);
  platform::CloudClient::DefaultInstance().ClearRecords();
}

void ScheduleLoopTest::Send(const engine::Json& packet) {
  NetworkManager::Instance()->ReqSetUserData(packet, {});
  WaitForRequests();
}

void ScheduleLoopTest::StartPlanDays(int32_t schedule) {
  NetworkManager::Instance()->ReqStartSchedule({schedule, schedule, schedule}, {});
  WaitForRequests();
  manager.PlaySchedule();
  // stories.back() on an empty vector is undefined, hence the check. A fatal assertion leaves only
  // this helper, and the calling test runs on.
  ASSERT_FALSE(stories.empty());
  FinishStory(stories.back());
  manager.OpenScheduleActive(UIScheduleActive::kNOTIFY::UpdateSchedule);
}

void ScheduleLoopTest::SetStats(const std::vector<std::pair<int32_t, int32_t>>& stats) {
  engine::Json state = engine::Json::object();
  for (auto [index, qty] : stats) {
    // The caller gives index and value, and the type comes from the stat table: {200, 5} becomes
    // "200": {INDEX 200, QTY 5, TYPE from the table}.
    const int32_t type = static_cast<int32_t>(TableManager::Instance()->GetStatTypeData(index));
    state[std::to_string(index)] = {{"INDEX", index}, {"QTY", qty}, {"TYPE", type}};
  }
  Send({{"STATE", state}});
}

void ScheduleLoopTest::WaitForRequests() {
  NetworkManager* network = NetworkManager::Instance();
  StepUntil([network] { return !network->IsRequest() && network->RequestCount() == 0; });
}

void ScheduleLoopTest::Play(double seconds) {
  harness.RunFor(seconds, kFRAME);
}

void ScheduleLoopTest::FinishStory(int32_t storyIndex) {
  const StorySeqTableData* story = TableManager::Instance()->GetStorySeqData(storyIndex);
  ASSERT_NE(story, nullptr) << storyIndex;
  NetworkManager::Instance()->ReqFinishStory(*story, {});
  WaitForRequests();
}

std::vector<engine::Json> ScheduleLoopTest::SentPackets() const {
  std::vector<engine::Json> packets;
  for (const platform::CallRecord& record : platform::CloudClient::DefaultInstance().Records()) {
    if (record.kind != platform::CallRecord::Kind::Callable || record.name != "set_user_data")
      continue;
    // The packet travels as JSON text inside the payload, so it is parsed back here; a call
    // without one is left out of the result.
    auto found = record.payload.find("PACKET");
    if (found != record.payload.end()) packets.push_back(engine::Json::parse(found->second));
  }
  return packets;
}

}  // namespace test
