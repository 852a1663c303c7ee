/*
 * Draws a widget from a named atlas sprite. The sprite is looked up by name at each use, so
 * changing the atlas or name needs no other update here, and m_Fill builds the geometry.
 */
#include "ui/UISprite.h"

#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

namespace ui {

void UISprite::VisitFields(engine::FieldVisitor& v) {
  UIWidget::VisitFields(v);
  const std::string before = m_AtlasPath;
  v.Field("atlas", m_AtlasPath);
  if (m_AtlasPath != before && !m_AtlasPath.empty()) {
    m_Atlas = engine::Resources::Shared().Load<UIAtlas>(m_AtlasPath);
  }
  v.Field("spriteName", m_SpriteName);
  m_Fill.VisitFields(v);
}

const UIAtlas::Sprite* UISprite::CurrentSprite() const {
  return m_Atlas ? m_Atlas->Find(m_SpriteName) : nullptr;
}

std::optional<engine::Vec2> UISprite::PictureSize() const {
  const UIAtlas::Sprite* sprite = CurrentSprite();
  if (!sprite) return std::nullopt;
  return engine::Vec2{static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

void UISprite::BuildMesh(engine::Mesh& mesh, engine::Color color) {
  const UIAtlas::Sprite* sprite = CurrentSprite();
  // A sprite is found only when there is an atlas, so the page can be asked for after the first
  // test.
  if (!sprite || !m_Atlas->Page()) return;
  // The size of one page pixel in UV units: a page 200 wide gives 0.005. The lower limit of 1
  // prevents division by zero.
  const engine::Vec2 pixelsToUv{1.0f / static_cast<float>(std::max(1, m_Atlas->Page()->Width())),
                                1.0f / static_cast<float>(std::max(1, m_Atlas->Page()->Height()))};
  m_Fill.Build(mesh, LocalRect(), m_Atlas->Uv(*sprite), sprite->border, pixelsToUv, color);
}

std::shared_ptr<engine::Texture> UISprite::MainTexture() const {
  return m_Atlas ? m_Atlas->Page() : nullptr;
}

}  // namespace ui
