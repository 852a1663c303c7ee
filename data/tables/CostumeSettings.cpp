/*
 * Loads the costume placements on demand and looks them up by item code. A failed load logs a
 * warning and stores nothing, so the next call tries again.
 */
#include "data/tables/CostumeSettings.h"

#include <optional>

#include "data/tables/BundleText.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

// The pointer belongs to m_Instance and dangles after Reset, so fetch it anew for each use.
const CostumeSettings* CostumeSettings::Instance() {
  if (m_Instance) return m_Instance.get();
  std::optional<std::string> text = BundleText::Read("Data", "Data/CostumeSettings", ".asset");
  std::optional<engine::Json> json = text ? engine::ParseJson(*text) : std::nullopt;
  if (!json || !json->is_object()) {
    engine::Log::Warning("tables: Data/CostumeSettings is missing or not a settings asset");
    return nullptr;
  }
  m_Instance = std::make_unique<CostumeSettings>(FromJson(*json));
  return m_Instance.get();
}

engine::Vec2 CostumeSettings::GetCostumePosition(int32_t itemCode) const {
  const std::string name = std::to_string(itemCode);
  for (const CostumeSettingData& entry : m_ListOfSettingData) {
    // Compared as text: code 701 matches "701" but not "0701".
    if (entry.FILE_NAME == name) return {entry.POS.x, entry.POS.y};
  }
  return {};
}
