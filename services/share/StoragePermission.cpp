/*
 * Decides by API level: at 28 Needed names the write permission, at 29 it is empty and IsGranted
 * is true without asking Android.
 */
#include "services/share/StoragePermission.h"

#include "platform/android/AndroidRuntime.h"

namespace Quillmark {

std::optional<std::string> StoragePermission::Needed() {
  if (platform::AndroidRuntime::Shared().ApiLevel() > kLAST_API_LEVEL_NEEDING_IT) return {};
  return kWRITE_EXTERNAL_STORAGE;
}

bool StoragePermission::IsGranted() {
  const std::optional<std::string> permission = Needed();
  return !permission || platform::AndroidRuntime::Shared().HasPermission(*permission);
}

}  // namespace Quillmark
