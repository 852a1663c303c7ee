/*
 * Plugs PNG decoding into a resource set: the registered function builds a Texture from an entry's
 * bytes, and a null result makes the load fail.
 */
#include "engine/render/TextureLoader.h"

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {

void RegisterTextureLoader(Resources& resources) {
  resources.RegisterLoader<Texture>(
      AssetKind::Texture,
      [](std::span<const uint8_t> bytes, std::string_view entry) -> std::shared_ptr<Texture> {
        std::optional<Picture> picture = Picture::DecodePng({bytes.begin(), bytes.end()});
        if (!picture) return nullptr;
        // Named by the file's base name, as widgets compare picture names.
        std::string name(entry);
        if (auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
        // Only the last extension goes: "ui/icon.big.png" becomes "icon.big.png", then "icon.big".
        if (auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
        return Texture::Create(std::move(name), std::move(*picture));
      });
}

}  // namespace engine
