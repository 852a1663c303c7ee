#include "framework/resources/AssetBundleSetting.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Quillmark {
namespace {

std::optional<AssetBundleSetting>& KeptInstance() {
  static std::optional<AssetBundleSetting> instance;
  return instance;
}

}  // namespace

AssetBundleSetting& AssetBundleSetting::Instance() {
  std::optional<AssetBundleSetting>& kept = KeptInstance();
  if (!kept) {
    kept = engine::Resources::Shared().LoadSettings<AssetBundleSetting>(kRESOURCE_PATH);
    if (!kept) {
      engine::Log::Error("AssetBundleSetting: no settings record in the resource folder");
      kept.emplace();
    }
  }
  return *kept;
}

void AssetBundleSetting::SetInstance(const AssetBundleSetting& setting) {
  KeptInstance() = setting;
}

}  // namespace Quillmark
