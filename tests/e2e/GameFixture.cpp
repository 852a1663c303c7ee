#include "tests/e2e/GameFixture.h"

#include <fstream>
#include <map>
#include <string>

#include "app/StartupScene.h"
#include "data/user/ConfigData.h"
#include "engine/resources/ResourceFolder.h"
#include "engine/resources/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "framework/core/EnumExtension.h"
#include "framework/screens/GameManager.h"
#include "framework/text/LocalizationSettings.h"
#include "platform/analytics/AttributionClient.h"
#include "platform/cloud/CloudClient.h"
#include "platform/consent/ConsentClient.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/offerwall/OfferwallClient.h"
#include "platform/signin/LocalPlayer.h"
#include "platform/signin/SignInClients.h"
#include "platform/signin/SocialLogin.h"
#include "platform/social/SocialClient.h"
#include "server/Backend.h"

namespace test {
namespace {

using namespace Quillmark;

// WriteTitleTemplate and OpenTitle share this path, so the file written and the screen pushed stay
// the same.
constexpr const char* kTITLE_PATH = "Tests/E2E/Title";
constexpr const char* kSERVER_DATA_FILE = QM_SOURCE_DIR "/server/fixtures/server_data.json";

// The backend and the sign-in clients both take their secrets from here; the two sides have to
// agree.
std::map<std::string, std::string> ProviderSecrets() {
  return {{"Google", "google-e2e-test"},
          {"Facebook", "facebook-e2e-test"},
          {"Apple", "apple-e2e-test"}};
}

// The platform clients keep what they were asked across tests of one program.
void ResetPlatformClients() {
  platform::ConsentClient::Shared().ResetForTests();
  platform::OfferwallClient::Shared().ResetForTests();
  platform::AttributionClient::Shared().ResetForTests();
  platform::SocialClient::Shared().ResetForTests();
  platform::LocalNotificationService::Shared().ResetForTests();
  platform::LocalPlayer::Shared().ResetForTests();
  platform::SocialLogin::Shared().ResetForTests();
}

}  // namespace

// Messages that are not sign-in results parse to nothing and are skipped. Results are kept in the
// order they arrive, repeats included.
void TitleStandIn::Notify(const EnumMessage& message) {
  if (auto result = EnumExtension::Parse<NetworkManager::kLOGIN_RESULT>(message))
    heard.push_back(*result);
}

// The order matters: the in-memory store must be in place before StoreSettings writes to it, or
// the settings would go to whichever store was shared before.
GameTest::GameTest() : m_Audio(std::make_shared<engine::RecordingAudioBackend>()) {
  engine::AudioBackend::SetCurrent(m_Audio);
  engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
  ResetPlatformClients();
  RegisterGameComponents();
  engine::ComponentRegistry::Instance().Add<TitleStandIn>();
  StoreSettings();
  WriteTitleTemplate();
  StartBackend();
}

// Waiting comes first, so that no call is still running when the backend member is destroyed. The
// resource source and audio backend are then taken out of the shared services, which outlive this
// test.
GameTest::~GameTest() {
  platform::CloudClient::DefaultInstance().WaitIdle();
  engine::Resources::Shared().RemoveSource(m_Templates.get());
  ResetPlatformClients();
  engine::AudioBackend::SetCurrent(std::make_shared<engine::RecordingAudioBackend>());
}

void GameTest::StartBackend() {
  server::ServerSettings settings;
  settings.databasePath = (backendFolder.Path() / "backend.sqlite").string();
  settings.serverDataFile = kSERVER_DATA_FILE;
  settings.providerSecrets = ProviderSecrets();
  std::string error;
  // A failed start returns here with the backend's message, before any client is pointed at an
  // address.
  ASSERT_TRUE(backend.Start(settings, error)) << error;
  platform::SignInClients::Configure({ProviderSecrets(), "player"});
  platform::CloudSettings client;
  // The port is free-chosen, so the address is read after Start has succeeded.
  client.address = backend.Address();
  platform::CloudClient::ConfigureDefault(client);
}

void GameTest::StoreSettings() {
  ::ConfigData stored;
  stored.BGM_VOLUMN = kSTORED_BGM_VOLUME;
  stored.SFX_VOLUMN = kSTORED_SFX_VOLUME;
  engine::KeyValueStore& settings = engine::KeyValueStore::Shared();
  // The whole config record is stored as one JSON text, with its other fields at their defaults.
  settings.SetString("ConfigData", engine::DumpJson(stored.ToJson()));
  settings.SetString(LocalizationSettings::kPREFERENCE_KEY, "English");
}

// The stand-in's template lives beside the shipped resources, which have no start screens.
void GameTest::WriteTitleTemplate() {
  const std::filesystem::path file = templateFolder.Path() / (std::string(kTITLE_PATH) + ".json");
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // folder is indexed.
  std::ofstream(file) << R"({"name": "Title", "components": [{"type": "TitleStandIn"}]})";
  // The folder is indexed when the source is made.
  m_Templates = std::make_shared<engine::ResourceFolder>(templateFolder.Path());
  engine::Resources::Shared().AddSource(m_Templates);
}

void GameTest::StartUp() {
  BuildStartupScene(harness.scene());
  // The logo step runs in the frame the check answers in; a failed check shows a popup.
  StepUntil([] {
    // A popup also ends the wait, so a failed check stops the stepping at once instead of using up
    // the frame limit.
    return FirebaseManager::Instance()->InitState() == FirebaseManager::kINIT_STATE::Complete ||
           GameManager::Instance()->IsActivePopup();
  });
}

TitleStandIn* GameTest::OpenTitle() {
  GameManager::Instance()->Push<TitleStandIn>(kTITLE_PATH);
  return GameManager::Instance()->GetObject<TitleStandIn>();
}

void GameTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  ASSERT_TRUE(harness.StepUntil(condition, maxFrames, kFRAME))
      << "the condition did not come true within " << maxFrames << " frames";
}

// Reads the document store directly, without a client request. An account with no document gives a
// null Json.
engine::Json GameTest::StoredDocument(const std::string& userId) {
  std::optional<server::DocumentStore::Record> record = backend.Service().Documents().Read(userId);
  return record ? record->body : engine::Json();
}

}  // namespace test
