/*
 * Fetches the offer wall's settings record through the shared SettingsInstance template.
 */
#include "services/offerwall/TapjoySetting.h"

#include "framework/resources/SettingsInstance.h"

namespace Quillmark {

const TapjoySetting& TapjoySetting::Instance() {
  return SettingsInstance<TapjoySetting>::Get();
}

}  // namespace Quillmark
