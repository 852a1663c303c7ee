#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bundle/BundleRegistry.h"
#include "engine/resources/AssetIndex.h"
#include "engine/resources/Resources.h"
#include "engine/util/Enum.h"
#include "framework/core/Singleton.h"
#include "framework/resources/AssetBundleSetting.h"
#include "ui/UIAtlas.h"

namespace Quillmark {

// The one place that reads assets from the resource folder or from a loaded bundle;
// callers choose the source. Unless the bundle settings say bundles come from the
// server, every bundle load answers none and the game runs on its resources alone.
class ResourceManager : public SingletonGameObject<ResourceManager> {
 public:
  template <typename T>
  std::shared_ptr<T> LoadResource(std::string_view path) {
    return engine::Resources::Shared().Load<T>(path);
  }

  // The asset named resource path + path + extension in the bundle of that name (ASCII
  // case folded); none unless bundles come from the server and the bundle holds it.
  template <typename T>
  std::shared_ptr<T> LoadBundle(std::string_view bundleName, std::string_view path,
                                std::string_view extension) {
    if (Setting().m_BundleType != AssetBundleSetting::kBUNDLE_TYPE::Server) return nullptr;
    auto bundle = engine::BundleRegistry::Shared().Find(engine::AsciiLower(bundleName));
    if (!bundle) return nullptr;
    return engine::Resources::Shared().LoadFrom<T>(*bundle, BundleAssetPath(path, extension));
  }
  template <typename T, engine::NamedEnum Bundle>
  std::shared_ptr<T> LoadBundle(Bundle bundle, std::string_view path, std::string_view extension) {
    return LoadBundle<T>(engine::EnumName(bundle), path, extension);
  }
  template <engine::NamedEnum Bundle>
  std::shared_ptr<ui::UIAtlas> LoadBundleAtlas(Bundle bundle, std::string_view path,
                                               std::string_view extension) {
    return LoadBundle<ui::UIAtlas>(bundle, path, extension);
  }

  // The entry's bytes as text whatever its extension (a data asset ".asset" is text too);
  // none when missing, as LoadBundle.
  std::optional<std::string> LoadBundleText(std::string_view bundleName, std::string_view path,
                                            std::string_view extension);
  // A design text from a bundle (".json"): empty in sheet mode Always, none when missing.
  std::optional<std::string> LoadBundleJson(std::string_view bundleName, std::string_view path);
  template <engine::NamedEnum Bundle>
  std::optional<std::string> LoadBundleJson(Bundle bundle, std::string_view path) {
    return LoadBundleJson(engine::EnumName(bundle), path);
  }
  // A design text from the resource folder: empty in sheet mode Always, none when missing.
  std::optional<std::string> LoadResourceJson(std::string_view path);
  // The sheet service is reached by editor tools only.
  std::string GetGoogleSheetData(std::string_view /*path*/) const { return {}; }

  std::string BundleAssetPath(std::string_view path, std::string_view extension) const;

  void DisposeObject() override;

 private:
  static const AssetBundleSetting& Setting() { return AssetBundleSetting::Instance(); }
  bool IsSheetAlways() const {
    return Setting().m_SheetType == AssetBundleSetting::kSHEET_TYPE::Always;
  }
};

}  // namespace Quillmark
