/*
 * Turns a JSON text asset into a page texture plus a map of named pixel rectangles, and converts
 * those rectangles to uv space. The registered loader parses the raw bytes and passes the result
 * to FromJson, which checks the outer shape, loads the page and only then reads the sprites. Once
 * built, an atlas has no method that changes it.
 */
#include "ui/UIAtlas.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace ui {

std::shared_ptr<UIAtlas> UIAtlas::FromJson(const engine::Json& json, engine::Resources& resources,
                                           const engine::AssetSource& source,
                                           std::string_view entry) {
  const std::string where = "atlas " + std::string(entry);
  if (!json.is_object() || !json.contains("texture") || !json["texture"].is_string() ||
      !json.contains("sprites") || !json["sprites"].is_object()) {
    engine::Log::Error(where + ": needs a \"texture\" text and a \"sprites\" object");
    return nullptr;
  }
  auto page = resources.LoadFrom<engine::Texture>(source, json["texture"].get<std::string>());
  if (!page) {
    engine::Log::Error(where + ": page picture not found: " + json["texture"].get<std::string>());
    return nullptr;
  }
  std::map<std::string, Sprite> sprites;
  for (const auto& [name, value] : json["sprites"].items()) {
    Sprite sprite;
    // A missing key reads as 0, so a sprite without a size is still stored, with an empty
    // rectangle.
    sprite.x = value.value("x", 0);
    sprite.y = value.value("y", 0);
    sprite.width = value.value("width", 0);
    sprite.height = value.value("height", 0);
    // A border in any other shape than a four-element array is passed over, and the sprite keeps
    // its default one.
    if (auto border = value.find("border");
        border != value.end() && border->is_array() && border->size() == 4) {
      sprite.border = {(*border)[0].get<float>(), (*border)[1].get<float>(),
                       (*border)[2].get<float>(), (*border)[3].get<float>()};
    }
    sprites.emplace(name, sprite);
  }
  return std::make_shared<UIAtlas>(std::move(page), std::move(sprites));
}

void UIAtlas::RegisterLoader(engine::Resources& resources) {
  // The loader holds a reference to this resource set, because each atlas needs it later to load
  // its page.
  resources.RegisterSourceLoader<UIAtlas>(
      engine::AssetKind::Text,
      [&resources](std::span<const uint8_t> bytes, std::string_view entry,
                   const engine::AssetSource& source) -> std::shared_ptr<UIAtlas> {
        std::optional<engine::Json> json = engine::ParseJson(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!json) {
          engine::Log::Error("atlas " + std::string(entry) + ": not JSON");
          return nullptr;
        }
        return FromJson(*json, resources, source, entry);
      });
}

// The pointer leads into the atlas's own map, so it must not outlive the atlas. An unknown name
// gives null.
const UIAtlas::Sprite* UIAtlas::Find(const std::string& name) const {
  auto it = m_Sprites.find(name);
  return it == m_Sprites.end() ? nullptr : &it->second;
}

engine::Rect UIAtlas::Uv(const Sprite& sprite) const {
  // The floor of 1 avoids dividing by zero. On a page 256 wide, a sprite at x 64 with width 64
  // spans u from 0.25 to 0.5.
  const float w = static_cast<float>(m_Page ? std::max(1, m_Page->Width()) : 1);
  const float h = static_cast<float>(m_Page ? std::max(1, m_Page->Height()) : 1);
  return {sprite.x / w, sprite.y / h, (sprite.x + sprite.width) / w,
          (sprite.y + sprite.height) / h};
}

}  // namespace ui
