/*
 * Showing the layer sets the direction flag, and the first tap clears it before the stored
 * callback runs, so a direction started by that callback keeps its own flag.
 */
#include "story/layers/UIBaseChatting.h"

namespace Quillmark {

void UIBaseChatting::UpdateUI(VNScriptData& /*data*/, EndCallback endCallback) {
  UpdateEndCallback(std::move(endCallback));
  m_IsEnableDirection = true;
  Show();
}

void UIBaseChatting::FinishDirection() {
  if (!m_IsEnableDirection) return;
  SetEnableDirection(false);
  ExecuteEndCallback();
}

}  // namespace Quillmark
