/*
 * Both accessors go through SettingsInstance for this class, so reading and replacing act on the
 * same kept record.
 */
#include "framework/resources/AssetBundleSetting.h"

#include "framework/resources/SettingsInstance.h"

namespace Quillmark {

AssetBundleSetting& AssetBundleSetting::Instance() {
  return SettingsInstance<AssetBundleSetting>::Get();
}

void AssetBundleSetting::SetInstance(const AssetBundleSetting& setting) {
  SettingsInstance<AssetBundleSetting>::Set(setting);
}

}  // namespace Quillmark
