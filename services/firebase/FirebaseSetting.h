#pragma once

#include <string>

#include "engine/json/Record.h"

namespace Quillmark {

// The backend wrapper's client settings, a settings record of the resource folder.
struct FirebaseSetting {
  static constexpr const char* kRESOURCE_PATH = "FirebaseSetting";

  // The Google sign-in web client identifier.
  std::string m_WebClientId;
  QM_RECORD(FirebaseSetting, m_WebClientId)

  static const FirebaseSetting& Instance();
};

}  // namespace Quillmark
