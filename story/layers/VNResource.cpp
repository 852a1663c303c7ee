/*
 * Resolves what the story layers draw with: pictures from a bundle or the resource folder, their
 * paths from a format, and effect materials from the shared registry.
 */
#include "story/layers/VNResource.h"

#include "engine/media/MaterialRegistry.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/SDebug.h"
#include "story/layers/VNTools.h"

namespace Quillmark {

std::shared_ptr<engine::Texture> LoadStoryTexture(std::string_view bundleName,
                                                  const std::string& path) {
  if (!VNTools::UsesBundles()) return engine::Resources::Shared().Load<engine::Texture>(path);
  ResourceManager* resources = ResourceManager::Instance();
  // The result is null when there is no resource manager, so callers must be ready for a missing
  // picture.
  return resources ? resources->LoadBundle<engine::Texture>(bundleName, path, ".png") : nullptr;
}

std::string StoryPath(std::string_view format, std::string_view name) {
  return SDebug::Format(format, {std::string(name)});
}

std::string StoryPath(std::string_view format, int32_t number) {
  return SDebug::Format(format, {std::to_string(number)});
}

std::shared_ptr<engine::Material> SharedMaterial(const std::string& name) {
  // The effect materials the story templates name.
  static const bool registered = [] {
    // Runs once, on the first call, and before the lookup below, so the three effect names are
    // known whichever layer asks first.
    engine::MaterialRegistry& registry = engine::MaterialRegistry::Shared();
    registry.Register("Blur", engine::DrawEffectKind::Blur);
    registry.Register("Refraction", engine::DrawEffectKind::Refraction);
    registry.Register("Hologram", engine::DrawEffectKind::Hologram);
    return true;
  }();
  (void)registered;
  return engine::MaterialRegistry::Shared().Get(name);
}

}  // namespace Quillmark
