/*
 * Copies the app token, environment and log level from the settings record into an attribution
 * config and starts the shared client with it.
 */
#include "services/analytics/AdjustManager.h"

#include "framework/resources/SettingsInstance.h"
#include "services/analytics/AdjustSetting.h"

namespace Quillmark {

const AdjustSetting& AdjustSetting::Instance() {
  return SettingsInstance<AdjustSetting>::Get();
}

void AdjustManager::Initialization() {
  const AdjustSetting& setting = AdjustSetting::Instance();
  platform::AttributionConfig config;
  config.appToken = setting.m_AppToken;
  // The sandbox flag alone picks the environment; when it is false the client starts in
  // production.
  config.environment = setting.m_IsSandboxMode ? platform::AttributionEnvironment::Sandbox
                                               : platform::AttributionEnvironment::Production;
  config.logLevel = setting.m_LogLevel;
  platform::AttributionClient::Shared().Start(config);
}

}  // namespace Quillmark
