#pragma once

#include <cstdint>

#include "engine/util/Enum.h"

namespace Quillmark {

// Where the story layers load pictures, sounds and speaker names from.
class VNTools {
 public:
  QM_CLASS_ENUM_VALUES(kRESOURCE_PATH, int32_t, (AseetBundle, 0), (ResourcesFolder, 1))

  static kRESOURCE_PATH ResourcePath() { return m_ResourcePath; }
  static void SetResourcePath(kRESOURCE_PATH path) { m_ResourcePath = path; }
  static bool UsesBundles() { return m_ResourcePath == kRESOURCE_PATH::AseetBundle; }

 private:
  inline static kRESOURCE_PATH m_ResourcePath = kRESOURCE_PATH::AseetBundle;
};

}  // namespace Quillmark
