#include "app/GameServices.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/media/SdlAudioBackend.h"
#include "engine/store/KeyValueStore.h"
#include "platform/cloud/CloudClient.h"
#include "server/EmbeddedBackend.h"

namespace {

constexpr const char* kBACKEND_SETTING = "SHELTER_BACKEND";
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

void ConfigureCloud(const std::string& address) {
  platform::CloudSettings settings;
  settings.address = address;
  platform::CloudClient::ConfigureDefault(settings);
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
    ConfigureCloud(address);
    return true;
  }
  m_Backend = std::make_unique<server::EmbeddedBackend>();
  server::ServerSettings settings;
  settings.serverDataFile = kSERVER_DATA_FIXTURE;
  settings.databasePath = DatabasePath();
  settings.contentFolder = ContentFolder();
  if (settings.contentFolder.empty())
    engine::Log::Warning("no content folder: bundles cannot load");
  if (!m_Backend->Start(settings, error)) return false;
  ConfigureCloud(m_Backend->Address());
  return true;
}
