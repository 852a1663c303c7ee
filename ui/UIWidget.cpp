/*
 * Turns a widget's size, pivot, depth and colour into screen triangles for the draw list. Submit
 * works out the final colour, has BuildMesh fill a local mesh, and SubmitMesh moves that through
 * the transform and the ScreenMapping. Alpha, panel and clip are looked up through the object tree
 * on each call, so they follow a reparented widget.
 */
#include "ui/UIWidget.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "ui/ClipMasks.h"
#include "ui/UIPanel.h"

namespace ui {

void UIWidget::VisitFields(engine::FieldVisitor& v) {
  v.Field("width", m_Width);
  v.Field("height", m_Height);
  v.Field("pivot", m_Pivot);
  v.Field("depth", m_Depth);
  v.Field("color", m_Color);
}

float UIWidget::InheritedAlpha(const engine::GameObject& object) {
  for (const engine::GameObject* o = object.Parent(); o; o = o->Parent()) {
    // A widget's FinalAlpha already includes everything above it, so the walk stops here: a parent
    // at 0.5 under a widget at 0.5 gives 0.25.
    if (auto* widget = o->GetComponent<UIWidget>()) return widget->FinalAlpha();
    if (auto* panel = o->GetComponent<UIPanel>()) return panel->FinalAlpha();
  }
  return 1;
}

UIPanel* UIWidget::Panel() const {
  return UIPanel::Find(gameObject());
}

engine::Rect UIWidget::LocalRect() const {
  const engine::Vec2 offset = PivotOffset(m_Pivot);
  // An offset of 0.5 on a width of 100 puts xMin at -50 and xMax at 50.
  const float xMin = -offset.x * static_cast<float>(m_Width);
  const float yMin = -offset.y * static_cast<float>(m_Height);
  return {xMin, yMin, xMin + static_cast<float>(m_Width), yMin + static_cast<float>(m_Height)};
}

std::array<engine::Vec2, 4> UIWidget::WorldCorners() const {
  const engine::Rect r = LocalRect();
  const engine::Transform& t = transform();
  return {t.TransformPoint({r.xMin, r.yMax}), t.TransformPoint({r.xMax, r.yMax}),
          t.TransformPoint({r.xMax, r.yMin}), t.TransformPoint({r.xMin, r.yMin})};
}

engine::DrawKey UIWidget::Key() const {
  const UIPanel* panel = Panel();
  return {panel ? panel->Depth() : 0, m_Depth};
}

void UIWidget::MakePixelPerfect() {
  if (std::optional<engine::Vec2> size = PictureSize()) {
    SetDimensions(static_cast<int>(std::lround(size->x)), static_cast<int>(std::lround(size->y)));
  }
  engine::Transform& t = transform();
  t.localScale = engine::Vec3::One();
  t.localPosition.x = std::round(t.localPosition.x);
  t.localPosition.y = std::round(t.localPosition.y);
}

void UIWidget::Submit(engine::DrawList& list, const ScreenMapping& mapping) {
  if (!IsActiveAndEnabled()) return;
  const engine::Color color = FinalColor();
  if (color.a <= 0) return;
  engine::Mesh mesh;
  BuildMesh(mesh, color);
  SubmitMesh(list, mapping, MainTexture(), mesh);
}

void UIWidget::SubmitMesh(engine::DrawList& list, const ScreenMapping& mapping,
                          std::shared_ptr<engine::Texture> texture, engine::Mesh& mesh) const {
  if (mesh.vertices.empty()) return;
  const engine::Transform& t = transform();
  // Positions are overwritten in place, so the caller's mesh holds screen coordinates afterwards
  // and must not be submitted again.
  for (engine::Vertex& v : mesh.vertices)
    v.position = mapping.ToScreen(t.TransformPoint(v.position));
  const UIPanel* panel = Panel();
  list.Submit(Key(), std::move(texture), mesh.vertices, mesh.indices, ScreenClip(panel, mapping),
              ScreenMask(panel, mapping),
              m_Material ? m_Material->Drawing() : engine::DrawEffect{});
}

std::optional<engine::ScreenRect> ScreenClip(const UIPanel* panel, const ScreenMapping& mapping) {
  std::optional<engine::ScreenRect> clip;
  for (const UIPanel* p = panel; p; p = p->ParentPanel()) {
    auto world = p->WorldClipRect();
    if (!world) continue;
    // World y points up and screen y down, so the top-left corner takes yMax. With the default
    // mapping, a world rectangle from -100 to 100 on both axes starts at (260, 540) and measures
    // 200 by 200.
    const engine::Vec2 topLeft = mapping.ToScreen({world->xMin, world->yMax});
    const engine::Vec2 bottomRight = mapping.ToScreen({world->xMax, world->yMin});
    const engine::ScreenRect rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                                  bottomRight.y - topLeft.y};
    clip = clip ? clip->Intersect(rect) : rect;
  }
  return clip;
}

}  // namespace ui
