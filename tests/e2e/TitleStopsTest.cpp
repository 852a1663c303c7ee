/*
 * Checks the points where a start must stop short of the lobby: at the version gate, for two
 * patches of the server data, and on the title, for a banned account. Each test waits until the
 * front popup shows the expected local text, presses back to see that it stays, and then checks
 * what was not reached. The gate cases also tap the popup's single button and watch the device
 * hooks for an opened address or a quit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bundle/BundleRegistry.h"
#include "engine/device/Device.h"
#include "framework/popup/UIPopUp.h"
#include "framework/popup/UIPopUpButton.h"
#include "framework/screens/GameManager.h"
#include "framework/screens/ScreenLookup.h"
#include "framework/screens/ScreenTaps.h"
#include "framework/text/TextManager.h"
#include "screens/lobby/UILobby.h"
#include "screens/title/UITitle.h"
#include "screens/validclient/UIValidClient.h"
#include "server/Backend.h"
#include "services/firebase/FirebaseManager.h"
#include "tests/e2e/LaunchFixture.h"

namespace {

using namespace Quillmark;

constexpr const char* kSTORE = "https://store.example/apps/shelter";

// The popup in front, once it shows the local text of the code.
UIPopUp* PopupOf(int32_t localCode) {
  // Null both when no popup is in front and when the front one shows another text, so a test can
  // poll this until the right popup appears.
  UIPopUp* popup = FrontPopup();
  return popup && popup->MainText() == TextManager::Instance()->GetLocalText(localCode) ? popup
                                                                                        : nullptr;
}

// localCode does two jobs: it is the text to wait for, and it selects which outcome is checked
// after the tap.
struct GateStop {
  const char* name;
  const char* serverDataPatch;
  int32_t localCode;
};

// GoogleTest finds this through the argument's namespace and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const GateStop& stop, std::ostream* out) {
  *out << stop.name;
}

class VersionGateStopTest : public test::LaunchTest,
                            public ::testing::WithParamInterface<GateStop> {
 protected:
  VersionGateStopTest() : LaunchTest(engine::Json::parse(GetParam().serverDataPatch)) {
    engine::Device::SetOpenUrlHook([this](const std::string& url) { opened.push_back(url); });
    engine::Device::SetQuitHandler([this] { ++quits; });
  }
  // The hooks set in the constructor capture this fixture, so they must not outlive it.
  ~VersionGateStopTest() override { engine::Device::Reset(); }

  void TapButton(UIPopUp& popup) {
    ASSERT_EQ(popup.Buttons().size(), 1u);
    // The check supplies the screen point, so the tap goes through the harness's input like a
    // player's and a button that cannot be tapped fails with its reason.
    const TapCheck check = CheckTap(popup.Buttons()[0]->gameObject());
    ASSERT_TRUE(check.tappable) << check.refusal;
    m_Harness->Tap(check.screenPoint.x, check.screenPoint.y);
    m_Harness->Step(2, kFRAME);
  }

  std::vector<std::string> opened;
  int quits = 0;
};

TEST_P(VersionGateStopTest, StopsBeforeAnyBundleOrSignInWithItsPopup) {
  const GateStop& stop = GetParam();
  Launch();
  StepUntil([&stop] { return PopupOf(stop.localCode) != nullptr; });
  EXPECT_TRUE(GameManager::Instance()->HasKey<UIValidClient>());
  m_Harness->PressBack();
  m_Harness->Step(2, kFRAME);
  ASSERT_NE(PopupOf(stop.localCode), nullptr) << "the back key does not close it";

  TapButton(*PopupOf(stop.localCode));
  // The old-version button opens the store and leaves the game running, while the other popup's
  // button quits. Hence the two branches.
  if (stop.localCode == UIValidClient::kTEXT_OLD_VERSION) {
    EXPECT_EQ(opened, std::vector<std::string>{kSTORE});
    // Back from the store without an update: the check runs again and stops again.
    m_Harness->SetFocus(false);
    m_Harness->Step(1, kFRAME);
    m_Harness->SetFocus(true);
    StepUntil([] { return PopupOf(UIValidClient::kTEXT_OLD_VERSION) != nullptr; });
    // One request came from the launch and one from the check that ran again on regaining focus.
    EXPECT_EQ(CallCount("get_server_data"), 2u);
    EXPECT_EQ(quits, 0);
  } else {
    EXPECT_EQ(quits, 1) << "its button ends the game";
  }
  EXPECT_EQ(CallCount("get_user_data"), 0u);
  EXPECT_FALSE(engine::BundleRegistry::Shared().Contains("scripts"));
}

INSTANTIATE_TEST_SUITE_P(
    ServerData, VersionGateStopTest,
    ::testing::Values(GateStop{"client below the essential version",
                               R"({"PLATFORM": {"AOS": {"ESSENTIAL_VERSION": 41,
                     "URL": "https://store.example/apps/shelter"}}})",
                               UIValidClient::kTEXT_OLD_VERSION},
                      GateStop{"no entry for the client's version",
                               R"({"PLATFORM": {"AOS": {"VERSION": {"1.0.40": null}}}})",
                               UIValidClient::kTEXT_SERVER_DATA_FAILED}));

using BannedAccountTest = test::LaunchTest;

TEST_F(BannedAccountTest, StopsOnTheTitleWithItsPopup) {
  Launch();
  PlayToLobby();
  const std::string user = FirebaseManager::Instance()->GetUUID();
  // The first launch is there to create the account. The ban then goes straight into its stored
  // document, so the second launch meets it as a returning user.
  ASSERT_TRUE(m_Backend.Service().Documents().Update(
      user, [](server::DocumentStore::Record& record) { record.body["BANNED"] = true; }));

  Launch();
  StepUntil([] { return PopupOf(UITitle::kTEXT_BANNED) != nullptr; }, 6000);
  // Gives the title thirty more frames in which it could wrongly move on before the lobby is
  // looked for.
  m_Harness->Step(30, kFRAME);
  m_Harness->PressBack();
  m_Harness->Step(2, kFRAME);
  EXPECT_NE(PopupOf(UITitle::kTEXT_BANNED), nullptr) << "the back key does not close it";
  EXPECT_FALSE(GameManager::Instance()->HasKey<UILobby>());
  ASSERT_NE(GameManager::Instance()->GetObject<UITitle>(), nullptr);
  EXPECT_TRUE(GameManager::Instance()->GetObject<UITitle>()->CacheGameObject().ActiveSelf());
  Capture("title_banned");
}

}  // namespace
