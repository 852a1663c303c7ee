/*
 * Draws a widget from a texture of its own, loaded when the visited path changes, and leaves the
 * geometry to m_Fill.
 */
#include "ui/UITexture.h"

#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

namespace ui {

void UITexture::VisitFields(engine::FieldVisitor& v) {
  UIWidget::VisitFields(v);
  const std::string before = m_TexturePath;
  v.Field("texture", m_TexturePath);
  if (m_TexturePath != before && !m_TexturePath.empty()) {
    m_Texture = engine::Resources::Shared().Load<engine::Texture>(m_TexturePath);
  }
  m_Fill.VisitFields(v);
}

std::optional<engine::Vec2> UITexture::PictureSize() const {
  if (!m_Texture) return std::nullopt;
  // Only the part inside the UV rectangle counts: a 200 by 100 texture with a UV width of 0.5 and
  // height of 1 reports 100 by 100.
  return engine::Vec2{static_cast<float>(m_Texture->Width()) * m_UvRect.Width(),
                      static_cast<float>(m_Texture->Height()) * m_UvRect.Height()};
}

void UITexture::BuildMesh(engine::Mesh& mesh, engine::Color color) {
  if (!m_Texture) return;
  const engine::Vec2 pixelsToUv{1.0f / static_cast<float>(std::max(1, m_Texture->Width())),
                                1.0f / static_cast<float>(std::max(1, m_Texture->Height()))};
  // The empty argument stands where UISprite passes its sprite's border.
  m_Fill.Build(mesh, LocalRect(), m_UvRect, {}, pixelsToUv, color);
}

}  // namespace ui
