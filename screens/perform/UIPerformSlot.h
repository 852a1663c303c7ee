/*
 * Holds one goal step as a copy of its table row, with two flags worked out from the claims and
 * the progress bar. UpdateUI takes a new row and refreshes everything; the two narrower updates
 * work on the stored row, and UpdateProgressBar has to run before UpdateReward.
 */
#pragma once

#include <string>

#include "data/tables/PerformData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SObject.h"
#include "ui/UILabel.h"
#include "ui/UIProgressBar.h"
#include "ui/UISprite.h"

// One goal chain on the goals screen: its shown step, the progress toward it and the
// reward button.
class UIPerformSlot : public Quillmark::SObject, public engine::MethodTarget {
  QM_COMPONENT(UIPerformSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override;

  void UpdateUI(const PerformData& row);
  void UpdateProgressBar();
  void UpdateReward();
  void OnTouchReward();

  const PerformData& Row() const { return m_PerformData; }
  bool IsFinish() const { return m_IsFinish; }
  bool IsReward() const { return m_IsReward; }

  // Button sprites for a reached, a not yet reached and a claimed goal. VisitFields lists these
  // looks by name, so the values here are defaults.
  std::string kACTIVE_BTN_IMAGE_NAME = "bt_11";
  std::string kDEACTIVE_BTN_IMAGE_NAME = "bt_12";
  std::string kFINISH_BTN_IMAGE_NAME = "bt_14";
  engine::Color kDEFAULT_BTN_FONT_COLOR{1, 1, 1, 1};
  engine::Color kFINISH_BTN_FONT_COLOR{0.2f, 0.19f, 0.19f, 1};
  // Local position of the button's label: y is 20.8 while the reward info is shown and 0.6 once it
  // is hidden.
  engine::Vec2 kDEFAULT_BTN_POS{0, 20.8f};
  engine::Vec2 kFINISH_BTN_POS{0, 0.6f};

 private:
  void SetLabel(const engine::Ref<ui::UILabel>& label, const std::string& text);

  engine::Ref<ui::UILabel> m_LabelOfTitle;
  engine::Ref<ui::UILabel> m_LabelOfDesc;
  engine::Ref<ui::UIProgressBar> m_SliderOfProgress;
  engine::Ref<ui::UILabel> m_LabelOfCurrent;
  engine::Ref<ui::UILabel> m_LabelOfTarget;
  engine::Ref<ui::UISprite> m_SpriteOfBtnReward;
  engine::Ref<ui::UILabel> m_LabelOfBtnReward;
  engine::Ref<engine::GameObject> m_RootOfRewardInfo;
  engine::Ref<ui::UISprite> m_SpriteOfReward;
  engine::Ref<ui::UILabel> m_LabelOfRewardQty;
  PerformData m_PerformData;
  bool m_IsFinish = false;
  // Set for an unclaimed goal with a full bar, so it is not true together with m_IsFinish.
  bool m_IsReward = false;
};
