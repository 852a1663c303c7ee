#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/media/Animation.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "story/records/VNRewardData.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

// The popup that shows the reward of a choice. It never takes the back key itself; its
// template binds the close button to OnEscapeEvent.
class UIFavor : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIFavor)

 public:
  QM_CLASS_ENUM_VALUES(kREWARD_TYPE, int32_t, (Once, 1), (All, 2))

  static constexpr int32_t kREWARD_TEXT = 1665;
  static constexpr int32_t kALL_REWARD_NAME_TEXT = 1589;

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void OnEscapeEvent() override;
  void Initialization() override;

  void ShowUI(const VNRewardData& reward);

  std::string kATLAS_PATH = "Atlas/Common";

 private:
  engine::Ref<engine::Animation> m_Animation;
  engine::Ref<ui::UISprite> m_SpriteOfThumbnail;
  engine::Ref<ui::UILabel> m_LabelOfText;
};
