#pragma once

#include <string>

#include "engine/json/Record.h"

namespace Quillmark {

// The offer wall's placement names, a settings record of the resource folder.
struct TapjoySetting {
  static constexpr const char* kRESOURCE_PATH = "TapjoySetting";

  std::string m_PlacementNameOfAndroid;
  std::string m_PlacementNameOfIOS;
  QM_RECORD(TapjoySetting, m_PlacementNameOfAndroid, m_PlacementNameOfIOS)

  // Loaded on first use and kept.
  static const TapjoySetting& Instance();
  static const std::string& PlacementName() { return Instance().m_PlacementNameOfAndroid; }
};

}  // namespace Quillmark
