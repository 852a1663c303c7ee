/*
 * Passes a particle renderer's atlas path and depth through a field visitor, loading the atlas
 * when the path changes to a non-empty one.
 */
#include "ui/UIParticleRenderer.h"

#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

namespace ui {

void UIParticleRenderer::VisitFields(engine::FieldVisitor& v) {
  const std::string before = m_AtlasPath;
  v.Field("atlas", m_AtlasPath);
  if (m_AtlasPath != before && !m_AtlasPath.empty()) {
    m_Atlas = engine::Resources::Shared().Load<UIAtlas>(m_AtlasPath);
  }
  v.Field("depth", m_Depth);
}

}  // namespace ui
