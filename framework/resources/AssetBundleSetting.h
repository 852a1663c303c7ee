#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"
#include "engine/util/Enum.h"

namespace Quillmark {

// Where bundles come from and how their entries are named; the record
// "AssetBundleSetting" of the resource folder sets the values the game reads.
class AssetBundleSetting {
 public:
  static constexpr const char* kRESOURCE_PATH = "AssetBundleSetting";

  QM_CLASS_ENUM_VALUES(kBUNDLE_TYPE, int32_t, (None, 0), (Server, 1), (Local, 2))
  QM_CLASS_ENUM_VALUES(kSHEET_TYPE, int32_t, (None, 0), (Always, 1), (Possible, 2))

  // The record of the resource folder, loaded on first use and then kept.
  static AssetBundleSetting& Instance();
  // Replaces the kept record (tests, tools).
  static void SetInstance(const AssetBundleSetting& setting);

  kBUNDLE_TYPE GetBundleType() const { return m_BundleType; }
  kSHEET_TYPE GetSheetType() const { return m_SheetType; }

  kBUNDLE_TYPE m_BundleType = kBUNDLE_TYPE::None;
  kSHEET_TYPE m_SheetType = kSHEET_TYPE::None;
  // Put in front of every entry name inside a bundle.
  std::string m_BundleResourcePath = "Assets/Editor Default Resources/BundleResources/";
  QM_RECORD(AssetBundleSetting, m_BundleType, m_SheetType, m_BundleResourcePath)
};

}  // namespace Quillmark
