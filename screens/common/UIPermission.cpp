/*
 * Records the player's confirmation in the config data and closes the notice.
 */
#include "screens/common/UIPermission.h"

#include "data/store/DataManager.h"
#include "framework/screens/GameManager.h"

bool UIPermission::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchConfirm") return false;
  OnTouchConfirm();
  return true;
}

void UIPermission::OnTouchConfirm() {
  DataManager* data = DataManager::Instance();
  data->ConfigData().IS_CHECK_PERMISSION = true;
  // The flag is saved before the popup closes, so the confirmation outlasts this session.
  data->SaveConfigData();
  Quillmark::GameManager::Instance()->Pop(this);
}
