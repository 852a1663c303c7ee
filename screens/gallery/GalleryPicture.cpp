/*
 * Loads the gallery's pictures and works out its completion percentage. Both loaders share one
 * helper that fills the bundle path with the bundle's name and the picture's name, so a crop
 * differs from the whole picture only by its Crop_ prefix.
 */
#include "screens/gallery/GalleryPicture.h"

#include <cmath>

#include "app/Constants.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/util/SDebug.h"

namespace gallery {

namespace {

constexpr const char* kPICTURE_EXTENSION = ".png";

std::shared_ptr<engine::Texture> Load(const std::string& pictureName) {
  const std::string path = Quillmark::SDebug::Format(
      Constants::kBUNDLE_IMAGE_PATH, {std::string(engine::EnumName(kBUNDLE::Illust)), pictureName});
  return Quillmark::ResourceManager::Instance()->LoadBundle<engine::Texture>(kBUNDLE::Illust, path,
                                                                             kPICTURE_EXTENSION);
}

}  // namespace

std::shared_ptr<engine::Texture> LoadCrop(const std::string& imageName) {
  return Load("Crop_" + imageName);
}

std::shared_ptr<engine::Texture> LoadIllust(const std::string& imageName) {
  return Load(imageName);
}

int32_t CompletionRate(int32_t owned, int32_t rows) {
  if (rows <= 0) return 0;
  // 2 of 3 gives 66.67 and so 67; 1 of 8 gives exactly 12.5, which goes to the even 12.
  const float rate = static_cast<float>(owned) / static_cast<float>(rows) * 100.0f;
  return static_cast<int32_t>(std::nearbyint(rate));
}

}  // namespace gallery
