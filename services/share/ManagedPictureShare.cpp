/*
 * Decodes PNG bytes into a texture and passes it to one of the singleton managers. Both shares go
 * through the Post template, which answers Error itself when decoding fails and otherwise wraps
 * the callback to convert the manager's result type. Saving has no callback, so bytes that do not
 * decode end in the log warning alone.
 */
#include "services/share/ManagedPictureShare.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "services/share/SaveImageManager.h"
#include "services/share/ShareFacebook.h"
#include "services/share/ShareInstagram.h"

namespace Quillmark {

namespace {

constexpr const char* kTEXTURE_NAME = "SharePicture";

std::shared_ptr<engine::Texture> TextureOf(const std::vector<uint8_t>& png) {
  std::optional<engine::Picture> picture = engine::Picture::DecodePng(png);
  if (!picture) {
    engine::Log::Warning("the picture to share is not a PNG");
    return nullptr;
  }
  return engine::Texture::Create(kTEXTURE_NAME, std::move(*picture));
}

// Both managers number their results as the gallery does; Instagram adds NoPermission.
template <typename Result>
auto PassOn(platform::PictureShare::PostCallback callback) {
  return [callback = std::move(callback)](Result result) {
    // The cast goes by number, so the enums must keep the same order: NotFoundApp is 3 in both
    // managers and arrives as the gallery's value 3.
    if (callback) callback(static_cast<platform::PictureShare::kPOST_RESULT>(result));
  };
}

template <typename Manager>
void Post(Manager& manager, const std::vector<uint8_t>& png,
          platform::PictureShare::PostCallback callback) {
  const std::shared_ptr<engine::Texture> texture = TextureOf(png);
  if (!texture) {
    if (callback) callback(platform::PictureShare::kPOST_RESULT::Error);
    return;
  }
  // Both managers write the picture to its file before their Post returns, so the local texture
  // need not live until the reply.
  manager.Post(*texture, PassOn<typename Manager::kPOST_RESULT>(std::move(callback)));
}

}  // namespace

void ManagedPictureShare::ShareFacebook(const std::vector<uint8_t>& png, PostCallback callback) {
  // The namespace is needed, since inside this class the bare name means the method and not the
  // manager.
  Post(*Quillmark::ShareFacebook::Instance(), png, std::move(callback));
}

void ManagedPictureShare::ShareInstagram(const std::vector<uint8_t>& png, PostCallback callback) {
  Post(*Quillmark::ShareInstagram::Instance(), png, std::move(callback));
}

void ManagedPictureShare::SaveImageManager(const std::vector<uint8_t>& png) {
  if (const std::shared_ptr<engine::Texture> texture = TextureOf(png))
    Quillmark::SaveImageManager::Instance()->SaveImageToGallery(*texture, nullptr);
}

}  // namespace Quillmark
