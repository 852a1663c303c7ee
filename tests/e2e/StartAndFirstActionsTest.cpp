/*
 * Runs the game from a cold start and checks that the client and the backend agree. One test stops
 * at the logo and looks at the services, texts and volumes set up by then. The other fetches the
 * server data, signs a guest in and finishes a tutorial, comparing the stored document with the
 * client's store after each stage. The order matters: the user id exists only after the login, and
 * the tables must be loaded before a reward can be looked up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextManager.h"
#include "net/NetworkManager.h"
#include "platform/cloud/CloudClient.h"
#include "screens/logo/UILogo.h"
#include "screens/title/UITitle.h"
#include "server/Backend.h"
#include "services/firebase/FirebaseManager.h"
#include "services/firebase/FirebaseSetting.h"
#include "tests/e2e/DocumentMatch.h"
#include "tests/e2e/GameFixture.h"

namespace {

using namespace Quillmark;
using test::GameTest;

// The table, the store and the request take the tutorial type as a plain integer, so the enum is
// converted once here.
constexpr int32_t kSCHEDULE_TUTORIAL = static_cast<int32_t>(TutorialData::kTYPE::Schedule);

// The first tutorial step of the type that pays a reward, as the tutorial pays it.
const TutorialData* RewardingStep(int32_t tutorialType) {
  // The first paying step in list order wins. Null means that no step of this type pays, so the
  // caller must check before it reads the reward.
  for (const TutorialData* step : TableManager::Instance()->GetTypeTutorialListData(tutorialType)) {
    if (!step->REWARD.empty()) return step;
  }
  return nullptr;
}

// Counts from the last ClearRecords on, so a caller clears the records right before the action it
// measures.
size_t CallCount(const std::string& name) {
  size_t count = 0;
  for (const platform::CallRecord& record : platform::CloudClient::DefaultInstance().Records()) {
    if (record.kind == platform::CallRecord::Kind::Callable && record.name == name) ++count;
  }
  return count;
}

// The server data the backend serves, as the store merged it for this client (the AOS node
// and its entry of the running client's version).
void ExpectServerDataMerged(const engine::Json& document) {
  const std::optional<ServerData>& merged = DataManager::Instance()->ServerData();
  ASSERT_TRUE(merged.has_value());
  // The two sides differ in shape: the document keeps a list of versions under the platform node,
  // the store a single optional entry. The node and the version are therefore compared separately.
  const engine::Json& platform = document.at("PLATFORM").at("AOS");
  test::ExpectPlainMembersMatch(platform, merged->PLATFORM.ToJson());
  ASSERT_TRUE(merged->PLATFORM.VERSION.has_value());
  const engine::Json& versions = platform.at("VERSION");
  const auto running = std::find_if(
      versions.begin(), versions.end(),
      [](const engine::Json& entry) { return entry.at("VERSION_CODE") == Constants::kVERSION; });
  // Has to come before running is dereferenced, since find_if returns end() when no entry carries
  // this version code.
  ASSERT_NE(running, versions.end()) << "the served data lists the running version";
  test::ExpectPlainMembersMatch(*running, merged->PLATFORM.VERSION->ToJson());
  EXPECT_EQ(DataManager::Instance()->ServerVersion(), running->at("SERVER_VERSION"));
}

TEST_F(GameTest, TheStartUpPassesTheBackendCheckAndReachesTheLogoStepWithTheStoredSettings) {
  StartUp();

  EXPECT_EQ(FirebaseManager::Instance()->InitState(), FirebaseManager::kINIT_STATE::Complete);
  EXPECT_FALSE(GameManager::Instance()->IsActivePopup()) << "no network error popup";
  const GoogleSignInConfiguration& google = FirebaseManager::Instance()->GoogleConfiguration();
  EXPECT_TRUE(google.RequestIdToken) << "the services were set up before the logo";
  EXPECT_EQ(google.WebClientId, FirebaseSetting::Instance().m_WebClientId);
  // Together these two pin down how far the start-up got: the logo is open and nothing has moved
  // on to the title yet.
  EXPECT_TRUE(GameManager::Instance()->HasKey<UILogo>()) << "the logo step opened its screen";
  EXPECT_FALSE(GameManager::Instance()->HasKey<UITitle>()) << "the title follows the logo";

  EXPECT_EQ(TextManager::Instance()->GetLocalText(1806),
            "The network connection is unstable.\nPlease check your connection.")
      << "the local text table, in the stored language";
  EXPECT_FLOAT_EQ(SoundManager::Instance()->GetBGMVolume(), kSTORED_BGM_VOLUME);
  EXPECT_FLOAT_EQ(SoundManager::Instance()->GetEffectVolume(), kSTORED_SFX_VOLUME);
}

TEST_F(GameTest, TheGuestSignsInAndATutorialRewardIsStoredAlikeOnTheBackendAndInTheStore) {
  StartUp();
  test::TitleStandIn* title = OpenTitle();
  ASSERT_NE(title, nullptr);
  NetworkManager* network = NetworkManager::Instance();
  DataManager* store = DataManager::Instance();

  std::optional<bool> fetched;
  network->ReqGetServerData([&fetched](bool success) { fetched = success; });
  StepUntil([&fetched] { return fetched.has_value(); });
  // The wait ends on any answer, so a fetch that failed is caught here and not by a timeout.
  ASSERT_TRUE(*fetched);
  ExpectServerDataMerged(backend.Service().ServerData().Document());

  network->ReqLogin(kLOGIN_TYPE::Guest);
  StepUntil([title] { return !title->heard.empty(); });
  // Comparing the whole list also rules out a second result or a failure heard before the success.
  ASSERT_EQ(title->heard, std::vector{NetworkManager::kLOGIN_RESULT::SignInSuccess});
  const std::string user = FirebaseManager::Instance()->GetUUID();
  ASSERT_FALSE(user.empty());
  EXPECT_EQ(store->ConfigData().LOGIN_TYPE, kLOGIN_TYPE::Guest);
  const engine::Json signedIn = StoredDocument(user);
  ASSERT_TRUE(signedIn.contains("DT")) << "the backend stamped the connection";
  test::ExpectPlainMembersMatch(signedIn, store->UserData().ToJson());
  // Shows that the tutorial is open beforehand, so the same query returning true later is the work
  // of the finish request.
  EXPECT_FALSE(store->GetUserIsFinishTutorial(kSCHEDULE_TUTORIAL));

  TableManager::Instance()->Initialization();
  const TutorialData* step = RewardingStep(kSCHEDULE_TUTORIAL);
  ASSERT_NE(step, nullptr);
  // The checks below look for the reward under ITEM, which fits only a reward paid directly.
  ASSERT_FALSE(step->IS_MAIL_REWARD) << "this tutorial pays into the bag";
  // Drops the calls made while signing in, leaving CallCount to see just what the tutorial sends.
  platform::CloudClient::DefaultInstance().ClearRecords();
  bool finished = false;
  network->ReqFinishTutorial(kSCHEDULE_TUTORIAL, step->REWARD, step->IS_MAIL_REWARD,
                             [&finished] { finished = true; });
  // The callback alone is not enough: the queue must be idle too, so that the call count and the
  // stored document are final when they are read.
  StepUntil([&] { return finished && !network->IsRequest() && network->RequestCount() == 0; });
  EXPECT_EQ(CallCount("set_user_data"), 1u);

  const engine::Json stored = StoredDocument(user);
  EXPECT_TRUE(store->GetUserIsFinishTutorial(kSCHEDULE_TUTORIAL));
  for (const QtyData& reward : step->REWARD) {
    // Equality, not an increase, is expected. This needs a guest who held none of the item before
    // and a reward that names each index once.
    EXPECT_EQ(store->GetUserItemCount(reward.INDEX), reward.QTY) << reward.INDEX;
    const engine::Json& item = stored.at("ITEM").at(std::to_string(reward.INDEX));
    EXPECT_EQ(item.at("QTY"), reward.QTY);
    EXPECT_EQ(item.at("TYPE"),
              static_cast<int32_t>(TableManager::Instance()->GetItemTypeData(reward.INDEX)))
        << "the type comes from the item table";
  }
  test::ExpectSectionMatches(stored.at("ITEM"), store->UserData().ITEM, "ITEM_CODE", "ITEM");
  // The reward is booked twice, as an item held and as an item obtained, and both sections have to
  // match the backend.
  test::ExpectSectionMatches(stored.at("PERFORM").at("OBTAIN_ITEM"),
                             store->UserData().PERFORM.OBTAIN_ITEM, "ITEM_CODE",
                             "PERFORM.OBTAIN_ITEM");
  test::ExpectSectionMatches(stored.at("TUTORIAL"), store->UserData().TUTORIAL, "TYPE", "TUTORIAL");
  // Repeats the comparison made after the sign-in, to catch a member that the reward changed on
  // one side only.
  test::ExpectPlainMembersMatch(stored, store->UserData().ToJson());
}

}  // namespace
