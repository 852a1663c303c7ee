#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/media/ColorAnimatable.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace ui {

class UICamera;

// A group of widgets drawn together: its depth orders it among panels, its alpha
// multiplies into every widget below it, and it may clip them to a region.
// The clip region is (centre x, centre y, width, height) in the panel's local space,
// moved by the clip offset (which scroll views change as they move their content).
class UIPanel : public engine::Component, public engine::ColorAnimatable {
 public:
  enum class Clipping { None, SoftClip, TextureMask };

  std::string TypeName() const override { return "UIPanel"; }
  void VisitFields(engine::FieldVisitor& v) override;

  int Depth() const { return m_Depth; }
  void SetDepth(int depth) { m_Depth = depth; }
  float Alpha() const { return m_Alpha; }
  void SetAlpha(float alpha) { m_Alpha = alpha; }
  // Animation clips fade a panel through its alpha; its colour is white.
  engine::Color AnimatedColor() const override { return {1, 1, 1, m_Alpha}; }
  void SetAnimatedColor(engine::Color color) override { m_Alpha = color.a; }
  float AnimatedAlpha() const override { return m_Alpha; }
  void SetAnimatedAlpha(float alpha) override { m_Alpha = alpha; }

  // Own alpha times the alpha of every panel or widget above it.
  float FinalAlpha() const;

  Clipping GetClipping() const { return m_Clipping; }
  void SetClipping(Clipping clipping) { m_Clipping = clipping; }
  bool Clips() const { return m_Clipping != Clipping::None; }
  engine::Vec2 ClipCenter() const { return m_ClipCenter; }
  void SetClipCenter(engine::Vec2 centre) { m_ClipCenter = centre; }
  engine::Vec2 ClipSize() const { return m_ClipSize; }
  void SetClipSize(engine::Vec2 size) { m_ClipSize = size; }
  engine::Vec2 ClipOffset() const { return m_ClipOffset; }
  void SetClipOffset(engine::Vec2 offset) { m_ClipOffset = offset; }
  engine::Vec2 ClipSoftness() const { return m_ClipSoftness; }
  void SetClipSoftness(engine::Vec2 softness) { m_ClipSoftness = softness; }
  // The mask picture of TextureMask clipping (its alpha is the mask).
  const std::shared_ptr<engine::Texture>& ClipTexture() const { return m_ClipTexture; }
  void SetClipTexture(std::shared_ptr<engine::Texture> texture) {
    m_ClipTexture = std::move(texture);
  }

  // The clip region in world space (offset applied), none when the panel does not clip.
  struct WorldRect {
    float xMin, yMin, xMax, yMax;
    bool Contains(engine::Vec2 p) const {
      return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
    }
  };
  std::optional<WorldRect> WorldClipRect() const;
  // Whether a world point is inside this panel's clip and that of every clipping
  // panel above it.
  bool IsVisibleAt(engine::Vec2 world) const;
  // The nearest panel above this one (none at the top).
  UIPanel* ParentPanel() const;

  // The panel a widget on `object` belongs to: the nearest panel on it or above it.
  static UIPanel* Find(const engine::GameObject& object);

 private:
  int m_Depth = 0;
  float m_Alpha = 1;
  Clipping m_Clipping = Clipping::None;
  engine::Vec2 m_ClipCenter;
  engine::Vec2 m_ClipSize{300, 200};
  engine::Vec2 m_ClipOffset;
  engine::Vec2 m_ClipSoftness{4, 4};
  std::shared_ptr<engine::Texture> m_ClipTexture;
  std::string m_ClipTexturePath;
};

}  // namespace ui
