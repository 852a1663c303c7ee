#include "services/offerwall/TapjoySetting.h"

#include "services/core/SettingsRecord.h"

namespace Quillmark {

const TapjoySetting& TapjoySetting::Instance() {
  return LoadSettingsRecord<TapjoySetting>(kRESOURCE_PATH);
}

}  // namespace Quillmark
