/*
 * The direction flag stays set from showing the reward until a tap hides it, and a further tap
 * then does nothing.
 */
#include "story/layers/UIBaseReward.h"

namespace Quillmark {

void UIBaseReward::UpdateUI(const VNRewardData& data) {
  m_Data = data;
  m_IsEnableDirection = true;
  Show();
}

void UIBaseReward::FinishDirection() {
  if (!m_IsEnableDirection) return;
  Hide();
  SetEnableDirection(false);
}

void UIBaseReward::DisposeObject() {
  m_Data.reset();
  SLayer::DisposeObject();
}

}  // namespace Quillmark
