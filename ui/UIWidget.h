#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/media/ColorAnimatable.h"
#include "engine/media/Material.h"
#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "ui/Pivot.h"

namespace ui {

class UIPanel;

// How world space (design pixels, y up, origin at the camera) maps to the screen.
struct ScreenMapping {
  engine::Vec2 cameraPosition;
  engine::Vec2 screenSize{720, 1280};
  // The camera's orthographic size: 1 shows the whole canvas, 0.5 half of it, twice as big.
  float viewSize = 1;

  engine::Vec2 ToScreen(engine::Vec2 world) const {
    const engine::Vec2 p = (world - cameraPosition) * (1 / viewSize);
    return {p.x + screenSize.x / 2, screenSize.y / 2 - p.y};
  }
  // The touch point (origin bottom-left) over a world point; the inverse of ToWorld.
  engine::Vec2 ToTouch(engine::Vec2 world) const {
    return world - cameraPosition + engine::Vec2{screenSize.x / 2, screenSize.y / 2};
  }
  engine::Vec2 ToWorld(engine::Vec2 screenBottomLeft) const {
    return engine::Vec2{screenBottomLeft.x - screenSize.x / 2,
                        screenBottomLeft.y - screenSize.y / 2} *
               viewSize +
           cameraPosition;
  }
};

// A rectangle that draws: size, pivot, depth inside its panel, colour (its alpha is
// the widget's own alpha). A widget belongs to the nearest panel on its object or
// above it, looked up when needed, so reparenting never leaves a stale panel.
// Subclasses describe their picture in BuildMesh (local space); Submit maps it to
// the screen and pushes it into the draw list under (panel depth, widget depth).
class UIWidget : public engine::Component, public engine::ColorAnimatable {
 public:
  std::string TypeName() const override { return "UIWidget"; }
  void VisitFields(engine::FieldVisitor& v) override;

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  void SetWidth(int width) { m_Width = width < 0 ? 0 : width; }
  void SetHeight(int height) { m_Height = height < 0 ? 0 : height; }
  void SetDimensions(int width, int height) {
    SetWidth(width);
    SetHeight(height);
  }
  Pivot GetPivot() const { return m_Pivot; }
  void SetPivot(Pivot pivot) { m_Pivot = pivot; }
  int Depth() const { return m_Depth; }
  void SetDepth(int depth) { m_Depth = depth; }
  // The drawing effect of the widget, none for plain drawing; the renderer draws it
  // with the parameter value of the frame.
  const std::shared_ptr<engine::Material>& GetMaterial() const { return m_Material; }
  void SetMaterial(std::shared_ptr<engine::Material> material) { m_Material = std::move(material); }
  engine::Color GetColor() const { return m_Color; }
  void SetColor(engine::Color color) { m_Color = color; }
  float Alpha() const { return m_Color.a; }
  void SetAlpha(float alpha) { m_Color.a = alpha; }

  // Animation clips drive the colour and alpha through these.
  engine::Color AnimatedColor() const override { return m_Color; }
  void SetAnimatedColor(engine::Color color) override { m_Color = color; }
  float AnimatedAlpha() const override { return m_Color.a; }
  void SetAnimatedAlpha(float alpha) override { m_Color.a = alpha; }

  // Own alpha times that of every widget and panel above it.
  float FinalAlpha() const { return m_Color.a * InheritedAlpha(gameObject()); }
  // The final alpha of the nearest widget or panel strictly above `object` (1 at the top).
  static float InheritedAlpha(const engine::GameObject& object);

  UIPanel* Panel() const;
  // Local rectangle from size and pivot.
  engine::Rect LocalRect() const;
  // World corners: top-left, top-right, bottom-right, bottom-left.
  std::array<engine::Vec2, 4> WorldCorners() const;
  engine::DrawKey Key() const;

  // Sizes the widget to its picture and sets scale 1 (rounding the position to whole
  // pixels); widgets without a picture keep their size.
  virtual void MakePixelPerfect();
  // Pixel size of what the widget shows; none when it has no picture.
  virtual std::optional<engine::Vec2> PictureSize() const { return std::nullopt; }

  // Pushes this widget's picture; nothing when inactive, disabled or fully clear.
  virtual void Submit(engine::DrawList& list, const ScreenMapping& mapping);

 protected:
  // The widget's triangles in local space, tinted with `color` (final alpha applied).
  virtual void BuildMesh(engine::Mesh& /*mesh*/, engine::Color /*color*/) {}
  virtual std::shared_ptr<engine::Texture> MainTexture() const { return nullptr; }
  // Maps a local mesh to the screen and submits it with this widget's key and clip.
  void SubmitMesh(engine::DrawList& list, const ScreenMapping& mapping,
                  std::shared_ptr<engine::Texture> texture, engine::Mesh& mesh) const;
  engine::Color FinalColor() const {
    engine::Color c = m_Color;
    c.a = FinalAlpha();
    return c;
  }

 private:
  int m_Width = 100;
  int m_Height = 100;
  Pivot m_Pivot = Pivot::Center;
  int m_Depth = 0;
  engine::Color m_Color;
  std::shared_ptr<engine::Material> m_Material;
};

// Clip rectangle on the screen of every clipping panel from `panel` up; none when
// nothing clips.
std::optional<engine::ScreenRect> ScreenClip(const UIPanel* panel, const ScreenMapping& mapping);

}  // namespace ui
