#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Record.h"

// A 2D vector as the data asset stores it.
struct SerializedVector2 {
  float x = 0;
  float y = 0;
  QM_RECORD(SerializedVector2, x, y)
};

struct CostumeSettingData {
  std::string FILE_NAME;  // a costume item code as decimal text
  SerializedVector2 POS;  // offset of the costume's picture on the heroine
  QM_RECORD(CostumeSettingData, FILE_NAME, POS)
};

// The costume placements: the data asset "Data/CostumeSettings.asset" of bundle Data.
class CostumeSettings {
 public:
  std::vector<CostumeSettingData> m_ListOfSettingData;
  QM_RECORD(CostumeSettings, m_ListOfSettingData)

  // The asset, loaded on first use; none while it cannot be loaded (tried again next time).
  static const CostumeSettings* Instance();
  // Forgets the loaded asset, so the next use loads it again (after a bundle update).
  static void Reset() { m_Instance.reset(); }

  // POS of the first entry named by the item code; (0, 0) when there is none.
  engine::Vec2 GetCostumePosition(int32_t itemCode) const;

 private:
  static inline std::unique_ptr<CostumeSettings> m_Instance;
};
