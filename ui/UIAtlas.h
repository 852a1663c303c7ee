#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {
class AssetSource;
class Resources;
}  // namespace engine

namespace ui {

// A page picture and the named rectangles on it. Stored as a JSON text asset:
//   {"texture": "UI/Atlas/CommonPage",
//    "sprites": {"button": {"x": 0, "y": 0, "width": 64, "height": 64,
//                           "border": [left, bottom, right, top]}}}
// with x, y the sprite's top-left corner in page pixels; "texture" names an entry of the
// same source (resource folder or bundle).
class UIAtlas {
 public:
  struct Sprite {
    int x = 0, y = 0, width = 0, height = 0;
    engine::Border border;
    bool HasBorder() const {
      return border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0;
    }
  };

  UIAtlas(std::shared_ptr<engine::Texture> page, std::map<std::string, Sprite> sprites)
      : m_Page(std::move(page)), m_Sprites(std::move(sprites)) {}

  // None (with the reason logged) when the JSON is malformed or the page is missing. The
  // page is looked up in the source the atlas came from: the resource folder, or the
  // bundle of a bundle's atlas.
  static std::shared_ptr<UIAtlas> FromJson(const engine::Json& json, engine::Resources& resources,
                                           const engine::AssetSource& source,
                                           std::string_view entry);
  // Registers the atlas loader with a resource set, so Load<UIAtlas>(path) works.
  static void RegisterLoader(engine::Resources& resources);

  const std::shared_ptr<engine::Texture>& Page() const { return m_Page; }
  const Sprite* Find(const std::string& name) const;
  // The sprite's rectangle in the page's uv space.
  engine::Rect Uv(const Sprite& sprite) const;
  const std::map<std::string, Sprite>& Sprites() const { return m_Sprites; }

 private:
  std::shared_ptr<engine::Texture> m_Page;
  std::map<std::string, Sprite> m_Sprites;
};

}  // namespace ui
