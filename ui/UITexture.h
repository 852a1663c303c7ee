/*
 * Declares a widget that shows a texture directly instead of an atlas sprite. The texture comes
 * from a visited path or from a setter, and the widget hands it out through MainTexture, while the
 * fill settings and UV rectangle shape the mesh.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "ui/PictureFill.h"
#include "ui/UIWidget.h"

namespace ui {

// A whole picture (or the part of it that uvRect names), drawn simple or filled. No
// texture draws nothing.
class UITexture : public UIWidget {
 public:
  std::string TypeName() const override { return "UITexture"; }
  void VisitFields(engine::FieldVisitor& v) override;

  const std::shared_ptr<engine::Texture>& MainTexturePicture() const { return m_Texture; }
  // Leaves the stored path alone, so a later field visit that keeps the same path also keeps the
  // texture set here.
  void SetMainTexture(std::shared_ptr<engine::Texture> texture) { m_Texture = std::move(texture); }
  engine::Rect UvRect() const { return m_UvRect; }
  void SetUvRect(engine::Rect uv) { m_UvRect = uv; }

  PictureFill::Type Type() const { return m_Fill.type; }
  void SetType(PictureFill::Type type) { m_Fill.type = type; }
  float FillAmount() const { return m_Fill.amount; }
  // Clamped to 0..1, so 1.3 is stored as 1.
  void SetFillAmount(float amount) { m_Fill.amount = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
  engine::FillDirection FillDirection() const { return m_Fill.direction; }
  void SetFillDirection(engine::FillDirection direction) { m_Fill.direction = direction; }
  void SetInvert(bool invert) { m_Fill.invert = invert; }

  std::optional<engine::Vec2> PictureSize() const override;

 protected:
  void BuildMesh(engine::Mesh& mesh, engine::Color color) override;
  std::shared_ptr<engine::Texture> MainTexture() const override { return m_Texture; }

 private:
  std::shared_ptr<engine::Texture> m_Texture;
  std::string m_TexturePath;
  // In UV units, where 0 to 1 on both axes covers the whole texture.
  engine::Rect m_UvRect{0, 0, 1, 1};
  PictureFill m_Fill;
};

}  // namespace ui
