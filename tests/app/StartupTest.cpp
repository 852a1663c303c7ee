/*
 * Drives BuildStartupScene through three outcomes: consent held open, a backend that cannot be
 * reached, and a start that gets as far as the title screen. The fixture writes the stored
 * configuration and the screen templates first, because start-up reads them. Each test then sets
 * the consent behaviour or the cloud address before building the scene. What happened is read from
 * the shared clients' call lists, the recording audio backend and the screen manager.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "app/Constants.h"
#include "app/Initialization.h"
#include "app/StartupScene.h"
#include "data/store/DataManager.h"
#include "engine/media/RecordingAudioBackend.h"
#include "engine/resources/ResourceFolder.h"
#include "engine/resources/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "framework/popup/PopupManager.h"
#include "framework/popup/UIPopUp.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/LocalizationSettings.h"
#include "platform/analytics/AttributionClient.h"
#include "platform/cloud/CloudClient.h"
#include "platform/consent/ConsentClient.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/offerwall/OfferwallClient.h"
#include "platform/social/SocialClient.h"
#include "screens/logo/UILogo.h"
#include "screens/title/UITitle.h"
#include "server/EmbeddedBackend.h"
#include "tests/services/ServiceFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Quillmark;

// The start-up on the headless harness, from the stored configuration to the title screen.
// The start screens come from small templates of the test's own resource folder.
class StartupTest : public test::ServiceTest {
 protected:
  // The recording backend is made current before anything can play, so its list of voices covers
  // the whole run.
  StartupTest() : audio(std::make_shared<engine::RecordingAudioBackend>()) {
    engine::AudioBackend::SetCurrent(audio);
    ResetClients();
    RegisterGameComponents();
    // These values differ from each other, so a mix-up of music and effect volume would show. The
    // tests expect 0.3 for music and 0.6 for effects.
    ConfigData stored;
    stored.BGM_VOLUMN = 0.3f;
    stored.SFX_VOLUMN = 0.6f;
    engine::KeyValueStore::Shared().SetString("ConfigData", engine::DumpJson(stored.ToJson()));
    engine::KeyValueStore::Shared().SetString(LocalizationSettings::kPREFERENCE_KEY, "Korean");
    WriteScreenTemplates();
  }
  // This body runs before the members are destroyed, so the shared resources let go of the folder
  // source before the temporary folder goes. A fresh audio backend replaces the one holding this
  // test's recordings.
  ~StartupTest() override {
    engine::Resources::SetShared(nullptr);
    ResetClients();
    engine::AudioBackend::SetCurrent(std::make_shared<engine::RecordingAudioBackend>());
  }

  // The clients are shared by the whole process, so calls recorded by one test would show up in
  // the next. The fixture resets them on the way in and on the way out.
  static void ResetClients() {
    platform::ConsentClient::Shared().ResetForTests();
    platform::OfferwallClient::Shared().ResetForTests();
    platform::AttributionClient::Shared().ResetForTests();
    platform::SocialClient::Shared().ResetForTests();
    platform::LocalNotificationService::Shared().ResetForTests();
  }

  void WriteScreenTemplates() {
    for (const char* name : {"Logo/UILogo", "Title/UITitle"}) {
      const std::filesystem::path file =
          screens.Path() / "Prefabs/UI" / (std::string(name) + ".json");
      std::filesystem::create_directories(file.parent_path());
      // The file stem serves as both object name and component type: "Logo/UILogo" becomes
      // Prefabs/UI/Logo/UILogo.json, with one component of type UILogo.
      const std::string type = file.stem().string();
      std::ofstream(file) << R"({"name": ")" << type << R"(", "components": [{"type": ")" << type
                          << R"("}]})";
    }
    // The reset has to come before the folder is added, or it would drop the new source again.
    engine::Resources::SetShared(nullptr);
    engine::Resources::Shared().AddSource(std::make_shared<engine::ResourceFolder>(screens.Path()));
  }

  // Call this before BuildStartupScene, so that the start-up check finds the running server. The
  // address is read only after a successful start.
  void StartBackend() {
    std::string error;
    ASSERT_TRUE(backend.Start(server::ServerSettings{}, error)) << error;
    ConfigureCloud(backend.Address());
  }

  static void ConfigureCloud(const std::string& address) {
    platform::CloudSettings settings;
    settings.address = address;
    platform::CloudClient::ConfigureDefault(settings);
  }
  static GameManager* Screens() { return GameManager::Instance(); }

  std::shared_ptr<engine::RecordingAudioBackend> audio;
  test::TempFolder screens;
  server::EmbeddedBackend backend;
};

TEST_F(StartupTest, TheFrameworkIsReadyBeforeConsentIsSettled) {
  platform::ConsentClient::Behaviour unsettled;
  unsettled.holdUpdate = true;
  platform::ConsentClient::Shared().SetBehaviour(unsettled);
  // No frame is stepped between this call and the checks, so the popup texts and volumes must be
  // set while the scene is being built.
  BuildStartupScene(harness.scene());
  EXPECT_EQ(PopupManager::Instance()->GetBtnConfirmTextCode(), 1501);
  EXPECT_EQ(PopupManager::Instance()->GetBtnCancelTextCode(), 1500);
  EXPECT_FLOAT_EQ(SoundManager::Instance()->GetBGMVolume(), 0.3f);
  EXPECT_FLOAT_EQ(SoundManager::Instance()->GetEffectVolume(), 0.6f);
  EXPECT_FALSE(platform::LocalNotificationService::Shared().Channel())
      << "notifications wait for consent";
  // The held update is the only consent call so far; nothing further may be asked until it
  // settles.
  EXPECT_EQ(platform::ConsentClient::Shared().Calls(),
            std::vector<std::string>{"RequestConsentInfoUpdate"});
}

TEST_F(StartupTest, AFailedBackendCheckStrandsThePlayerOnPopup1806InTheCurrentLanguage) {
  // No backend is started here. The client is pointed at a local port where no server is expected,
  // so the check fails without leaving the machine.
  ConfigureCloud("http://127.0.0.1:1");
  BuildStartupScene(harness.scene());
  // The check finishes some frames later, so the test steps until the popup appears instead of
  // counting frames.
  StepUntil([] { return GameManager::Instance()->IsActivePopup(); });
  EXPECT_TRUE(platform::LocalNotificationService::Shared().Channel())
      << "play time and notifications start beside the check";
  UIPopUp* popup = harness.scene().FindObjectOfType<UIPopUp>();
  ASSERT_NE(popup, nullptr);
  // Korean, because the fixture stored that language before start-up.
  EXPECT_EQ(popup->MainText(), "네트워크 연결이 원활하지 않습니다.\n연결 상태를 확인해 주세요.");
  EXPECT_EQ(popup->Buttons()[0]->Text(), "확인");
  ASSERT_EQ(audio->Voices().size(), 1u);
  EXPECT_EQ(audio->Voices()[0].sound, "TOAST") << "the popup's sound, the first of the run";
  EXPECT_FLOAT_EQ(audio->Voices()[0].volume, 0.6f) << "the stored effect volume applies";
  harness.PressBack();
  EXPECT_TRUE(GameManager::Instance()->IsActivePopup()) << "the back key cannot close it";
  popup->Buttons()[0]->OnTouchButton();
  // Closing takes some frames, so the popup is looked for only after ten of them.
  harness.Step(10);
  EXPECT_FALSE(GameManager::Instance()->IsActivePopup()) << "its button closes it";
  EXPECT_FALSE(Screens()->HasKey<UILogo>()) << "and nothing follows";
}

TEST_F(StartupTest, TheLogoOpensOnSuccessAndItsCloseStartsTheLateServicesThenTheTitle) {
  StartBackend();
  BuildStartupScene(harness.scene());
  StepUntil([] { return GameManager::Instance()->HasKey<UILogo>(); });
  EXPECT_FALSE(GameManager::Instance()->IsActivePopup());
  // While the logo is open, none of the late services may have been touched. These checks give the
  // ones after the close their meaning.
  EXPECT_TRUE(platform::OfferwallClient::Shared().Calls().empty());
  EXPECT_FALSE(platform::AttributionClient::Shared().IsStarted());
  EXPECT_TRUE(platform::SocialClient::Shared().Calls().empty());
  EXPECT_FALSE(Screens()->HasKey<UITitle>());

  // Popping the logo triggers the late services and the title directly: the checks that follow
  // step no frames.
  Screens()->Pop<UILogo>();
  EXPECT_FALSE(platform::OfferwallClient::Shared().Calls().empty());
  EXPECT_TRUE(platform::AttributionClient::Shared().IsStarted());
  ASSERT_FALSE(platform::SocialClient::Shared().Calls().empty());
  // Only the first call is compared here, since activation depends on a worker thread. The full
  // list is checked once that has finished.
  EXPECT_EQ(platform::SocialClient::Shared().Calls().front(), "Init");
  EXPECT_TRUE(Screens()->HasKey<UITitle>());
  // The client starts on a worker thread; the app is activated once it has started.
  StepUntil([] { return platform::SocialClient::Shared().IsActivated(); });
  EXPECT_EQ(platform::SocialClient::Shared().Calls(),
            (std::vector<std::string>{"Init", "ActivateApp"}));
}

}  // namespace
