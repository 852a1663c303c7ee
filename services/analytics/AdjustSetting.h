#pragma once

#include <string>

#include "engine/json/Record.h"
#include "platform/analytics/AttributionClient.h"

namespace Quillmark {

// The attribution client's settings, a settings record of the resource folder.
struct AdjustSetting {
  static constexpr const char* kRESOURCE_PATH = "AdjustSetting";

  std::string m_AppToken;
  bool m_IsSandboxMode = false;
  platform::AttributionLogLevel m_LogLevel = platform::AttributionLogLevel::Suppress;
  QM_RECORD(AdjustSetting, m_AppToken, m_IsSandboxMode, m_LogLevel)

  static const AdjustSetting& Instance();
};

}  // namespace Quillmark
