/*
 * Reads a panel's fields, works out its alpha and clip rectangle, and tests points against the
 * clips. The test climbs from panel to panel through ParentPanel and asks each for its rectangle,
 * which is worked out afresh on each call.
 */
#include "ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "ui/UIWidget.h"

namespace ui {

void UIPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("depth", m_Depth);
  v.Field("alpha", m_Alpha);
  v.Field("clipping", m_Clipping);
  v.Field("clipRegionCenter", m_ClipCenter);
  v.Field("clipRegionSize", m_ClipSize);
  v.Field("clipOffset", m_ClipOffset);
  v.Field("clipSoftness", m_ClipSoftness);
  const std::string before = m_ClipTexturePath;
  v.Field("clipTexture", m_ClipTexturePath);
  if (m_ClipTexturePath != before && !m_ClipTexturePath.empty()) {
    m_ClipTexture = engine::Resources::Shared().Load<engine::Texture>(m_ClipTexturePath);
  }
}

float UIPanel::FinalAlpha() const {
  return m_Alpha * UIWidget::InheritedAlpha(gameObject());
}

UIPanel* UIPanel::Find(const engine::GameObject& object) {
  return object.GetComponentInParent<UIPanel>();
}

UIPanel* UIPanel::ParentPanel() const {
  // Starts at the parent object because Find also looks on the object it is given; from here it
  // would find this panel again and IsVisibleAt would never end.
  engine::GameObject* parent = gameObject().Parent();
  return parent ? Find(*parent) : nullptr;
}

std::optional<UIPanel::WorldRect> UIPanel::WorldClipRect() const {
  if (!Clips()) return std::nullopt;
  const engine::Vec2 centre = m_ClipCenter + m_ClipOffset;
  const engine::Vec2 half = m_ClipSize / 2;
  const engine::Vec2 a = transform().TransformPoint(centre - half);
  const engine::Vec2 b = transform().TransformPoint(centre + half);
  // Sorting the corners keeps min below max when a negative scale swaps them. Centre (0, 0),
  // offset (0, -50) and size 300 by 200 give local corners (-150, -150) and (150, 50).
  return WorldRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool UIPanel::IsVisibleAt(engine::Vec2 world) const {
  for (const UIPanel* p = this; p; p = p->ParentPanel()) {
    if (auto rect = p->WorldClipRect(); rect && !rect->Contains(world)) return false;
  }
  return true;
}

}  // namespace ui
