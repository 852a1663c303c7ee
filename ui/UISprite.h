#pragma once

#include <memory>
#include <string>

#include "ui/PictureFill.h"
#include "ui/UIAtlas.h"
#include "ui/UIWidget.h"

namespace ui {

// A named rectangle of an atlas page, drawn simple, sliced or filled. An unknown or
// empty sprite name draws nothing (the widget and its collider stay).
class UISprite : public UIWidget {
 public:
  std::string TypeName() const override { return "UISprite"; }
  void VisitFields(engine::FieldVisitor& v) override;

  const std::shared_ptr<UIAtlas>& Atlas() const { return m_Atlas; }
  void SetAtlas(std::shared_ptr<UIAtlas> atlas) { m_Atlas = std::move(atlas); }
  const std::string& SpriteName() const { return m_SpriteName; }
  void SetSpriteName(std::string name) { m_SpriteName = std::move(name); }
  // The sprite the name finds in the atlas, none when either is missing.
  const UIAtlas::Sprite* CurrentSprite() const;

  PictureFill::Type Type() const { return m_Fill.type; }
  void SetType(PictureFill::Type type) { m_Fill.type = type; }
  float FillAmount() const { return m_Fill.amount; }
  void SetFillAmount(float amount) { m_Fill.amount = Clamp01(amount); }
  engine::FillDirection FillDirection() const { return m_Fill.direction; }
  void SetFillDirection(engine::FillDirection direction) { m_Fill.direction = direction; }
  bool Invert() const { return m_Fill.invert; }
  void SetInvert(bool invert) { m_Fill.invert = invert; }

  std::optional<engine::Vec2> PictureSize() const override;

 protected:
  void BuildMesh(engine::Mesh& mesh, engine::Color color) override;
  std::shared_ptr<engine::Texture> MainTexture() const override;

 private:
  static float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

  std::shared_ptr<UIAtlas> m_Atlas;
  std::string m_AtlasPath;
  std::string m_SpriteName;
  PictureFill m_Fill;
};

}  // namespace ui
