#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/StartupScene.h"
#include "content/bundle/ContentServerSetting.h"
#include "data/store/DataManager.h"
#include "engine/bundle/BundleRegistry.h"
#include "engine/io/Files.h"
#include "engine/media/RecordingAudioBackend.h"
#include "engine/store/KeyValueStore.h"
#include "framework/screens/GameManager.h"
#include "framework/text/LocalizationSettings.h"
#include "platform/cloud/CloudClient.h"
#include "platform/signin/SignInClients.h"
#include "screens/common/UIPermission.h"
#include "screens/lobby/UILobby.h"
#include "screens/prologue/UIPrologue.h"
#include "screens/title/UITitle.h"
#include "screens/validclient/UIValidClient.h"
#include "server/EmbeddedBackend.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "tools/bundle_builder/BundleBuilder.h"

namespace {

using namespace Quillmark;

constexpr float kFRAME = 0.02f;

// The game against the real backend and content server, launched on one data folder.
class LaunchToLobbyTest : public ::testing::Test {
 protected:
  LaunchToLobbyTest() {
    engine::AudioBackend::SetCurrent(std::make_shared<engine::RecordingAudioBackend>());
    engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
    engine::KeyValueStore::Shared().SetString(LocalizationSettings::kPREFERENCE_KEY, "English");
    engine::Files::SetDataFolder(m_Data.Path());
    RegisterGameComponents();
    tools::BuildResult built =
        tools::BuildBundles({QM_SOURCE_DIR "/assets/Bundles", m_Content.Path(), 1,
                             "Assets/Editor Default Resources/BundleResources/"});
    EXPECT_TRUE(built.ok) << built.error;
    std::filesystem::copy(QM_SOURCE_DIR "/server/fixtures/content", m_Content.Path(),
                          std::filesystem::copy_options::recursive);
    server::ServerSettings settings;
    settings.databasePath = (m_Data.Path() / "backend.sqlite").string();
    settings.serverDataFile = QM_SOURCE_DIR "/server/fixtures/server_data.json";
    settings.contentFolder = m_Content.Path().string();
    // No Google secret: the first automatic Google sign-in is refused, the guest goes on.
    settings.providerSecrets = {{"Facebook", "f"}, {"Apple", "a"}};
    std::string error;
    EXPECT_TRUE(m_Backend.Start(settings, error)) << error;
    platform::SignInClients::Configure({settings.providerSecrets, "player"});
    platform::CloudSettings client;
    client.address = m_Backend.Address();
    client.sessionFile = (m_Data.Path() / "session.json").string();
    platform::CloudClient::ConfigureDefault(client);
    ContentServerSetting::SetAddress(m_Backend.ContentAddress());
  }
  ~LaunchToLobbyTest() override { platform::CloudClient::DefaultInstance().WaitIdle(); }

  // A fresh process: a new scene, nothing loaded.
  void Launch() {
    m_Harness.reset();
    engine::BundleRegistry::Shared().UnloadAll();
    m_Harness = std::make_unique<test::Harness>();
    BuildStartupScene(m_Harness->scene());
  }

  // Steps until the lobby opens, skipping the prologue and confirming the permission notice
  // as a player would; every progress text of the version gate is kept.
  void PlayToLobby() {
    for (int frame = 0; frame < 6000 && !GameManager::Instance()->HasKey<UILobby>(); ++frame) {
      m_Harness->Step(1, kFRAME);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      GameManager* screens = GameManager::Instance();
      if (auto* prologue = screens->GetObject<UIPrologue>()) prologue->OnTouchSkip();
      if (auto* permission = screens->GetObject<UIPermission>()) permission->OnTouchConfirm();
      if (auto* gate = screens->GetObject<UIValidClient>()) {
        const std::string& text = gate->ProgressText();
        if (!text.empty() && (progress.empty() || progress.back() != text))
          progress.push_back(text);
      }
    }
    ASSERT_TRUE(GameManager::Instance()->HasKey<UILobby>()) << "the lobby did not open";
  }

  size_t CallCount(const std::string& name) const {
    size_t count = 0;
    for (const auto& record : platform::CloudClient::DefaultInstance().Records())
      count += record.kind == platform::CallRecord::Kind::Callable && record.name == name;
    return count;
  }

  test::TempFolder m_Data;
  test::TempFolder m_Content;
  server::EmbeddedBackend m_Backend;
  std::unique_ptr<test::Harness> m_Harness;
  std::vector<std::string> progress;
};

TEST_F(LaunchToLobbyTest,
       AFreshStartDownloadsSignsInSetsUpTheAccountAndASecondLaunchReusesTheCache) {
  Launch();
  PlayToLobby();
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front().rfind("Downloading... 0% (0.00MB/", 0), 0u) << progress.front();
  EXPECT_EQ(progress.back().rfind("Loading... ", 0), 0u) << progress.back();
  DataManager* data = DataManager::Instance();
  EXPECT_EQ(data->ConfigData().LOGIN_TYPE, kLOGIN_TYPE::Guest);
  EXPECT_TRUE(data->ConfigData().IS_CLEAR_PROLOGUE);
  EXPECT_TRUE(data->ConfigData().IS_CHECK_PERMISSION);
  EXPECT_FALSE(data->UserData().ITEM.empty()) << "the new account was set up";
  EXPECT_TRUE(engine::BundleRegistry::Shared().Contains("scripts"));

  progress.clear();
  Launch();
  PlayToLobby();
  for (const std::string& text : progress)
    EXPECT_EQ(text.find("Downloading"), std::string::npos)
        << "the second launch downloads " << text;
}

}  // namespace
