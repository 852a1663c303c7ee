/*
 * Keeps the configuration passed to Start in an optional guarded by a mutex; whether it holds a
 * value is what IsStarted reports.
 */
#include "platform/analytics/AttributionClient.h"

namespace platform {

AttributionClient& AttributionClient::Shared() {
  static AttributionClient client;
  return client;
}

// A further call replaces the stored configuration. The log entry leaves out the app token.
void AttributionClient::Start(const AttributionConfig& config) {
  m_Log.Record("Start");
  std::lock_guard lock(m_Mutex);
  m_Config = config;
}

bool AttributionClient::IsStarted() const {
  std::lock_guard lock(m_Mutex);
  return m_Config.has_value();
}

std::optional<AttributionConfig> AttributionClient::StartedConfig() const {
  std::lock_guard lock(m_Mutex);
  return m_Config;
}

void AttributionClient::ResetForTests() {
  m_Log.Clear();
  std::lock_guard lock(m_Mutex);
  m_Config.reset();
}

}  // namespace platform
