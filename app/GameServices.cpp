#include "app/GameServices.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/media/SdlAudioBackend.h"
#include "engine/store/KeyValueStore.h"
#include "platform/cloud/CloudClient.h"
#include "server/EmbeddedBackend.h"

namespace {

constexpr const char* kBACKEND_SETTING = "SHELTER_BACKEND";
constexpr const char* kSERVER_DATA_FIXTURE = QM_SERVER_FIXTURES_DIR "/server_data.json";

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
  if (!m_Backend->Start(settings, error)) return false;
  ConfigureCloud(m_Backend->Address());
  return true;
}
