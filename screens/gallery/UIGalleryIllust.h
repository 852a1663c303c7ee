#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UILabel.h"
#include "ui/UITexture.h"

// The full view of an owned illustration: its title, sharing and a replay of its story's
// lines in the backlog. Tapping the picture hides the controls and the top bar.
class UIGalleryIllust : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIGalleryIllust)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void OnEscapeEvent() override;

  void UpdateUI(int32_t index, int32_t storyIndex, const std::string& imageName);
  void OnTouchIllust();
  void OnTouchShare();
  void OnTouchReplay();

  bool IsHideBtn() const { return m_IsHideBtn; }
  int32_t StoryIndex() const { return m_StoryIndex; }

 private:
  engine::Ref<ui::UITexture> m_TextureOfIllust;
  engine::Ref<engine::GameObject> m_RootOfButtons;
  engine::Ref<engine::GameObject> m_RootOfTitle;
  engine::Ref<ui::UILabel> m_LabelOfTitle;
  engine::Vec2 m_ILLUST_POS{0, 140};
  bool m_IsHideBtn = false;
  int32_t m_StoryIndex = 0;
};
