#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "ui/UIAtlas.h"

namespace ui {

// How the particle systems on the same object look on screen: the atlas their
// `sprite` names a rectangle of, and their depth inside the object's panel (as a
// widget's depth). A system without one, or whose sprite the atlas lacks, draws
// plain quads at depth 0.
class UIParticleRenderer final : public engine::Component {
 public:
  std::string TypeName() const override { return "UIParticleRenderer"; }
  void VisitFields(engine::FieldVisitor& v) override;

  const std::shared_ptr<UIAtlas>& Atlas() const { return m_Atlas; }
  void SetAtlas(std::shared_ptr<UIAtlas> atlas) { m_Atlas = std::move(atlas); }
  int Depth() const { return m_Depth; }
  void SetDepth(int depth) { m_Depth = depth; }

 private:
  std::shared_ptr<UIAtlas> m_Atlas;
  std::string m_AtlasPath;
  int m_Depth = 0;
};

}  // namespace ui
