#include "app/GameServices.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "content/bundle/ContentServerSetting.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/media/SdlAudioBackend.h"
#include "engine/store/KeyValueStore.h"
#include "platform/cloud/CloudClient.h"
#include "platform/signin/SignInClients.h"
#include "server/Crypto.h"
#include "server/EmbeddedBackend.h"

namespace {

constexpr const char* kBACKEND_SETTING = "SHELTER_BACKEND";
// With another backend: its secrets file, whose provider secrets the sign-in clients share.
constexpr const char* kSECRETS_SETTING = "SHELTER_SECRETS";
constexpr const char* kSESSION_FILE = "session.json";
constexpr const char* kPROVIDERS[] = {"Google", "Facebook", "Apple"};
constexpr size_t kSECRET_BYTES = 32;
constexpr const char* kCONTENT_SETTING = "SHELTER_CONTENT";
constexpr const char* kSERVER_DATA_FIXTURE = QM_SERVER_FIXTURES_DIR "/server_data.json";
constexpr const char* kBACKEND_DATABASE = "backend.sqlite";

// The bundle builder's output: the setting, else the folder `make play` writes beside
// the build's app folder (build/play/content for build/play/app/shelter).
std::string ContentFolder() {
  if (const char* folder = std::getenv(kCONTENT_SETTING); folder && *folder) return folder;
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = exe.parent_path().parent_path() / "content";
  return std::filesystem::is_directory(folder, error) ? folder.string() : std::string();
}

// The local backend keeps its accounts and documents in the data folder, so progress
// survives a restart.
std::string DatabasePath() {
  std::error_code error;
  std::filesystem::create_directories(engine::Files::DataFolder(), error);
  if (error) {
    engine::Log::Warning("data folder unavailable: the local backend keeps this run in memory");
    return ":memory:";
  }
  return (engine::Files::DataFolder() / kBACKEND_DATABASE).string();
}

// The session is kept in the data folder (owner-only) so a returning guest keeps the
// account, as the backend client on a phone does.
void ConfigureCloud(const std::string& address) {
  platform::CloudSettings settings;
  settings.address = address;
  settings.sessionFile = (engine::Files::DataFolder() / kSESSION_FILE).string();
  platform::CloudClient::ConfigureDefault(settings);
}

void ConfigureSignIn(const std::map<std::string, std::string>& secrets) {
  platform::SignInClients::Settings settings;
  settings.secrets = secrets;
  platform::SignInClients::Configure(settings);
}

// Fresh provider secrets for the embedded backend: they live only as long as this run.
std::map<std::string, std::string> MakeProviderSecrets() {
  std::map<std::string, std::string> secrets;
  for (const char* provider : kPROVIDERS) secrets[provider] = server::RandomHex(kSECRET_BYTES);
  return secrets;
}

}  // namespace

GameServices::GameServices() = default;
GameServices::~GameServices() = default;

bool GameServices::Start(std::string& error) {
  if (!engine::KeyValueStore::OpenShared()) {
    engine::Log::Warning("settings store unavailable: settings last for this run only");
  }
  std::string audioError;
  if (auto device = engine::SdlAudioBackend::Open(16, &audioError)) {
    engine::AudioBackend::SetCurrent(device);
  } else {
    engine::Log::Warning("no sound device: " + audioError);
  }
  if (const char* address = std::getenv(kBACKEND_SETTING); address && *address) {
    server::ServerSettings external;
    if (const char* secrets = std::getenv(kSECRETS_SETTING); secrets && *secrets) {
      if (!server::LoadSecretsFile(secrets, external, error)) return false;
    }
    ConfigureSignIn(external.providerSecrets);
    ConfigureCloud(address);
    ContentServerSetting::SetAddress(std::string(address) + "/content/");
    return true;
  }
  m_Backend = std::make_unique<server::EmbeddedBackend>();
  server::ServerSettings settings;
  settings.serverDataFile = kSERVER_DATA_FIXTURE;
  settings.databasePath = DatabasePath();
  settings.contentFolder = ContentFolder();
  settings.providerSecrets = MakeProviderSecrets();
  if (settings.contentFolder.empty())
    engine::Log::Warning("no content folder: bundles cannot load");
  if (!m_Backend->Start(settings, error)) return false;
  ConfigureSignIn(settings.providerSecrets);
  ConfigureCloud(m_Backend->Address());
  ContentServerSetting::SetAddress(m_Backend->ContentAddress());
  return true;
}
