/*
 * Launches the game twice, with PUSH stored first as true and then as false, plays each launch to
 * the lobby, and checks in the cloud client's call records whether the English topic was
 * subscribed. The choice is written to the key-value store before the launch, so the start has to
 * pick it up from there.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/store/DataManager.h"
#include "engine/store/KeyValueStore.h"
#include "platform/cloud/CloudClient.h"
#include "tests/e2e/LaunchFixture.h"

namespace {

// The messaging requests the start sent, as "subscribe English".
std::vector<std::string> TopicRequests() {
  platform::CloudClient& client = platform::CloudClient::DefaultInstance();
  // Waits first, so that requests still in flight are not missed when the records are read.
  client.WaitIdle();
  std::vector<std::string> requests;
  for (const platform::CallRecord& record : client.Records()) {
    if (record.kind == platform::CallRecord::Kind::Messaging)
      requests.push_back(record.name + " " + record.payload.at("topic"));
  }
  return requests;
}

class StoredPushAtStartTest : public test::LaunchTest {};

TEST_F(StoredPushAtStartTest, TheStartAppliesTheStoredPushChoiceOnceTheVersionGateCloses) {
  struct Case {
    bool push;
    bool subscribed;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.push ? "push on" : "push off");
    engine::KeyValueStore::Shared().SetString(
        std::string(DataManager::kCONFIG_DATA_KEY),
        std::string(R"({"PUSH":)") + (c.push ? "true" : "false") + "}");
    // The client is shared by both cases: without this, the first case's subscribe would still be
    // found in the second, which expects none.
    platform::CloudClient::DefaultInstance().ClearRecords();
    Launch();
    PlayToLobby();
    const std::vector<std::string> requests = TopicRequests();
    const bool subscribed =
        std::find(requests.begin(), requests.end(), "subscribe English") != requests.end();
    EXPECT_EQ(subscribed, c.subscribed) << testing::PrintToString(requests);
  }
}

}  // namespace
