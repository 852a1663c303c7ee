#pragma once

#include <optional>
#include <string>

namespace Quillmark {

// The storage permission a picture written for the phone's gallery or a share app needs on
// the running Android level: up to Android 9 the write permission; later levels write
// through the media store with none (and never grant the old one).
struct StoragePermission {
  static constexpr const char* kWRITE_EXTERNAL_STORAGE =
      "android.permission.WRITE_EXTERNAL_STORAGE";
  static constexpr int kLAST_API_LEVEL_NEEDING_IT = 28;

  static std::optional<std::string> Needed();
  // True when no permission is needed or it is granted.
  static bool IsGranted();
};

}  // namespace Quillmark
