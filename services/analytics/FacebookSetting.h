#pragma once

#include <string>

#include "engine/json/Record.h"

namespace Quillmark {

// The social network application identifier the game keeps, a settings record of the
// resource folder (the client's own configuration carries the one it uses).
struct FacebookSetting {
  static constexpr const char* kRESOURCE_PATH = "FacebookSetting";

  std::string m_AppID;
  QM_RECORD(FacebookSetting, m_AppID)

  static const FacebookSetting& Instance();
};

}  // namespace Quillmark
