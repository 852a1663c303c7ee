/*
 * Closes itself on the escape event; what follows is decided by the callback that UIScheduleSearch
 * gives when it pushes the popup, so this class holds no story logic.
 */
#include "screens/schedule/UIScheduleSearchFailPopup.h"

#include "framework/screens/GameManager.h"

bool UIScheduleSearchFailPopup::InvokeMethod(const std::string& method,
                                             const engine::MethodArgument&) {
  if (method != "OnEscapeEvent") return false;
  OnEscapeEvent();
  return true;
}

void UIScheduleSearchFailPopup::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = true;
}

void UIScheduleSearchFailPopup::OnEscapeEvent() {
  Quillmark::GameManager::Instance()->Pop(this);
}
