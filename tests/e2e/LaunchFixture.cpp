/*
 * Runs the whole game from launch to lobby against a local backend and content server. The
 * constructor builds the bundles, writes the patched server data, starts the servers and
 * configures the clients; Launch then builds a scene, and PlayToLobby answers the screens on the
 * way as a player would. The data folder, key-value store and backend belong to the test and not
 * to a launch, so a second Launch finds what the first one saved. Launch has to come before any
 * helper that steps or draws, since it creates the harness.
 */
#include "tests/e2e/LaunchFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/StartupScene.h"
#include "content/bundle/ContentServerSetting.h"
#include "engine/bundle/BundleRegistry.h"
#include "engine/io/Files.h"
#include "engine/media/RecordingAudioBackend.h"
#include "engine/render/Display.h"
#include "engine/store/KeyValueStore.h"
#include "framework/popup/UIPopUp.h"
#include "framework/screens/GameManager.h"
#include "framework/screens/ScreenLookup.h"
#include "framework/screens/ScreenTaps.h"
#include "framework/text/LocalizationSettings.h"
#include "platform/cloud/CloudClient.h"
#include "platform/signin/SignInClients.h"
#include "screens/common/UIInputName.h"
#include "screens/common/UILoginPopup.h"
#include "screens/common/UIPermission.h"
#include "screens/lobby/UILobby.h"
#include "screens/prologue/UIPrologue.h"
#include "screens/validclient/UIValidClient.h"
#include "server/Backend.h"
#include "tools/bundle_builder/BundleBuilder.h"
#include "ui/UIInput.h"
#include "ui/UiDrawing.h"

namespace test {

using namespace Quillmark;

LaunchTest::LaunchTest(const engine::Json& serverDataPatch) {
  engine::AudioBackend::SetCurrent(std::make_shared<engine::RecordingAudioBackend>());
  engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
  engine::KeyValueStore::Shared().SetString(LocalizationSettings::kPREFERENCE_KEY, "English");
  // The game's files go to a temporary folder that lives as long as the test, which is what lets a
  // later launch find its downloads.
  engine::Files::SetDataFolder(m_Data.Path());
  RegisterGameComponents();
  // The bundles are built straight into the folder the content server will serve, before that
  // server starts.
  tools::BuildResult built =
      tools::BuildBundles({QM_SOURCE_DIR "/assets/Bundles", m_Content.Path(), 1,
                           "Assets/Editor Default Resources/BundleResources/"});
  EXPECT_TRUE(built.ok) << built.error;
  // The shipped content joins the built bundles in one folder. No overwrite option is given, so a
  // file present in both would make the copy throw.
  std::filesystem::copy(QM_SOURCE_DIR "/server/fixtures/content", m_Content.Path(),
                        std::filesystem::copy_options::recursive);
  server::ServerSettings settings;
  settings.databasePath = (m_Data.Path() / "backend.sqlite").string();
  settings.serverDataFile = WriteServerData(serverDataPatch);
  settings.contentFolder = m_Content.Path().string();
  settings.providerSecrets = {{"Facebook", "f"}, {"Apple", "a"}};
  std::string error;
  EXPECT_TRUE(m_Backend.Start(settings, error)) << error;
  platform::SignInClients::Configure({settings.providerSecrets, "player"});
  platform::CloudSettings client;
  client.address = m_Backend.Address();
  // The session file sits in the data folder too, so it stays in place between launches.
  client.sessionFile = (m_Data.Path() / "session.json").string();
  platform::CloudClient::ConfigureDefault(client);
  ContentServerSetting::SetAddress(m_Backend.ContentAddress());
}

// Faults set by a test are cleared before the wait, so the remaining calls finish without them
// while the backend is still alive.
LaunchTest::~LaunchTest() {
  m_Backend.Service().Faults().Clear();
  platform::CloudClient::DefaultInstance().WaitIdle();
}

std::string LaunchTest::WriteServerData(const engine::Json& patch) {
  std::ifstream shipped(QM_SOURCE_DIR "/server/fixtures/server_data.json");
  engine::Json data = engine::Json::parse(shipped);
  // In a merge patch objects merge member by member, a null removes a member, and an array is
  // replaced whole. The result goes to a file of the test's own, leaving the shipped one
  // unchanged.
  data.merge_patch(patch);
  const std::filesystem::path file = m_Data.Path() / "server_data.json";
  std::ofstream(file) << data.dump();
  return file.string();
}

// The old scene is destroyed before the bundles are unloaded, so its objects do not outlive the
// assets they came from. The new harness starts with an empty registry.
void LaunchTest::Launch() {
  m_Harness.reset();
  engine::BundleRegistry::Shared().UnloadAll();
  m_Harness = std::make_unique<test::Harness>();
  BuildStartupScene(m_Harness->scene());
}

void LaunchTest::PlayToLobby() {
  // 6000 frames of 0.02 s are 120 s of game time, but the loop may take little more than 6 s of
  // real time.
  for (int frame = 0; frame < 6000 && !GameManager::Instance()->HasKey<UILobby>(); ++frame) {
    m_Harness->Step(1, kFRAME);
    // Downloads and requests run in real time while frames are simulated, so each frame yields a
    // millisecond to them.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    GameManager* screens = GameManager::Instance();
    if (auto* prologue = screens->GetObject<UIPrologue>()) prologue->OnTouchSkip();
    if (auto* permission = screens->GetObject<UIPermission>()) permission->OnTouchConfirm();
    if (auto* login = screens->GetObject<UILoginPopup>()) login->OnTouchGuest();
    if (auto* gate = screens->GetObject<UIValidClient>()) {
      const std::string& text = gate->ProgressText();
      // The same text repeated over several frames is kept once. A text that returns after a
      // different one is added again.
      if (!text.empty() && (progress.empty() || progress.back() != text)) progress.push_back(text);
    }
  }
  ASSERT_TRUE(GameManager::Instance()->HasKey<UILobby>()) << "the lobby did not open";
  // An account that already has a name reaches the lobby without this popup, so naming is skipped.
  if (GameManager::Instance()->HasKey<UIInputName>()) NameSurvivor(kSURVIVOR_NAME);
}

void LaunchTest::NameSurvivor(const std::string& name) {
  auto* entry = GameManager::Instance()->GetObject<UIInputName>();
  ASSERT_NE(entry, nullptr) << "the name popup is not open";
  auto* input = entry->CacheGameObject().GetComponentInChildren<ui::UIInput>();
  ASSERT_NE(input, nullptr);
  input->SetValue(name);
  entry->OnTouchConfirm();
  UIPopUp* question = FrontPopup();
  ASSERT_NE(question, nullptr) << "the name was not asked to be confirmed";
  // The last button is the confirming one. It is pressed by a real screen tap, so a button that is
  // covered or off screen fails here with the reason.
  const TapCheck yes = CheckTap(question->Buttons().back()->CacheGameObject());
  ASSERT_TRUE(yes.tappable) << yes.refusal;
  m_Harness->Tap(yes.screenPoint.x, yes.screenPoint.y);
  StepUntil([] { return !GameManager::Instance()->HasKey<UIInputName>(); });
}

void LaunchTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  ASSERT_TRUE(m_Harness->StepUntil(condition, maxFrames, kFRAME))
      << "the condition did not come true within " << maxFrames << " frames";
}

size_t LaunchTest::CallCount(const std::string& name) const {
  size_t count = 0;
  // Other kinds of call can carry the same name, so the kind is compared as well; each match adds
  // 1.
  for (const auto& record : platform::CloudClient::DefaultInstance().Records())
    count += record.kind == platform::CallRecord::Kind::Callable && record.name == name;
  return count;
}

void LaunchTest::Capture(const std::string& name) {
  std::filesystem::create_directories(QM_BUILD_CAPTURES);
  engine::Display display({.title = "capture", .headless = true});
  engine::DrawList list;
  ui::SubmitWidgets(m_Harness->scene(), list);
  // The list is sorted after all widgets are submitted, so drawing follows the draw order and not
  // the order of submission.
  list.Sort();
  display.GetRenderer().Draw(list);
  EXPECT_TRUE(display.GetRenderer().Capture().SavePng(std::string(QM_BUILD_CAPTURES) + "/" + name +
                                                      ".png"));
}

}  // namespace test
