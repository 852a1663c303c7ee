#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/media/Material.h"
#include "engine/render/Texture.h"

namespace Quillmark {

// A story picture by resource path: from the bundle (path + ".png") when the story reads
// bundles, else from the resource folder. Names from scripts only ever reach an index.
std::shared_ptr<engine::Texture> LoadStoryTexture(std::string_view bundleName,
                                                  const std::string& path);

// `format` with {0} replaced by `name` (picture paths of the story layers).
std::string StoryPath(std::string_view format, std::string_view name);
// The same with a number, formatted from the integer.
std::string StoryPath(std::string_view format, int32_t number);

// The material of that name shared by every layer and slot (materials are template
// objects: a parameter set through one is seen by all); none for an empty name.
std::shared_ptr<engine::Material> SharedMaterial(const std::string& name);

}  // namespace Quillmark
