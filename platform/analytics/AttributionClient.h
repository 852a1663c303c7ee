/*
 * Declares a shared attribution client and the configuration it is started with. Start stores the
 * configuration, the getters read it back, and ResetForTests returns the client to its unstarted
 * state.
 */
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/worker/CallLog.h"

namespace platform {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionConfig {
  std::string appToken;
  // A caller that sets neither field gets the production environment with logging suppressed.
  AttributionEnvironment environment = AttributionEnvironment::Production;
  AttributionLogLevel logLevel = AttributionLogLevel::Suppress;
};

// Stand-in of the attribution client: started once with its configuration.
class AttributionClient {
 public:
  static AttributionClient& Shared();

  void Start(const AttributionConfig& config);
  bool IsStarted() const;
  // Returns a copy, empty before Start.
  std::optional<AttributionConfig> StartedConfig() const;

  std::vector<std::string> Calls() const { return m_Log.Calls(); }
  void ResetForTests();

 private:
  // Mutable so that the const getters can lock it.
  mutable std::mutex m_Mutex;
  std::optional<AttributionConfig> m_Config;
  CallLog<> m_Log;
};

}  // namespace platform
