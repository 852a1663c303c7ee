/*
 * Builds bundle asset names and reads text from bundles or the resource folder. The bundle readers
 * go through LoadBundle, so they answer none unless bundles come from the server. The JSON readers
 * check the sheet mode first and load nothing when it is Always.
 */
#include "framework/resources/ResourceManager.h"

#include <vector>

namespace Quillmark {

std::string ResourceManager::BundleAssetPath(std::string_view path,
                                             std::string_view extension) const {
  // Joined as given: "Res/", "a/b" and ".json" make "Res/a/b.json", with no slash or dot added.
  std::string name = Setting().m_BundleResourcePath;
  name += path;
  name += extension;
  return name;
}

std::optional<std::string> ResourceManager::LoadBundleText(std::string_view bundleName,
                                                           std::string_view path,
                                                           std::string_view extension) {
  // Read as bytes: the text loader takes only text extensions.
  auto bytes = LoadBundle<std::vector<uint8_t>>(bundleName, path, extension);
  // An entry of zero bytes gives an empty string, which callers can tell from none.
  return bytes ? std::optional<std::string>(std::in_place, bytes->begin(), bytes->end())
               : std::nullopt;
}

std::optional<std::string> ResourceManager::LoadBundleJson(std::string_view bundleName,
                                                           std::string_view path) {
  if (IsSheetAlways()) return std::string();
  std::shared_ptr<std::string> text = LoadBundle<std::string>(bundleName, path, ".json");
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::string> ResourceManager::LoadResourceJson(std::string_view path) {
  if (IsSheetAlways()) return std::string();
  return engine::Resources::Shared().LoadText(path);
}

void ResourceManager::DisposeObject() {
  StopAllTasks();
  SingletonGameObject<ResourceManager>::DisposeObject();
}

}  // namespace Quillmark
