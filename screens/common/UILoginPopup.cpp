/*
 * Offers the sign-in choices and hands the chosen one to the network layer. The buttons reach
 * their handlers by name through InvokeMethod, and each handler only picks a kLOGIN_TYPE for
 * Login, which closes the popup and sends the request. Initialization decides which buttons are on
 * offer before the grid is laid out.
 */
#include "screens/common/UILoginPopup.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "framework/screens/GameManager.h"
#include "net/NetworkManager.h"
#include "screens/loading/UILoading.h"
#include "ui/UIGrid.h"
#include "ui/UISprite.h"

void UILoginPopup::VisitFields(engine::FieldVisitor& v) {
  SLayer::VisitFields(v);
  v.Field("m_GridOfBtn", m_GridOfBtn);
  v.Field("m_RootOfBtnGoogle", m_RootOfBtnGoogle);
  v.Field("m_RootOfBtnApple", m_RootOfBtnApple);
  v.Field("m_RootOfBtnGameCenter", m_RootOfBtnGameCenter);
  v.Field("m_SpriteOfBG", m_SpriteOfBG);
  v.Field("kDEFAULT_BG_HEIGHT", kDEFAULT_BG_HEIGHT);
}

bool UILoginPopup::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  // The names must match the method strings sent to InvokeMethod exactly; a name not in the table
  // runs nothing and returns false.
  static const std::pair<const char*, void (UILoginPopup::*)()> kHandlers[] = {
      {"OnTouchGuest", &UILoginPopup::OnTouchGuest},
      {"OnTouchLoginWithGoogle", &UILoginPopup::OnTouchLoginWithGoogle},
      {"OnTouchLoginWithFacebook", &UILoginPopup::OnTouchLoginWithFacebook},
      {"OnTouchLoginWithTwitter", &UILoginPopup::OnTouchLoginWithTwitter},
      {"OnTouchLoginWithGameCenter", &UILoginPopup::OnTouchLoginWithGameCenter},
      {"OnTouchLoginWithApple", &UILoginPopup::OnTouchLoginWithApple}};
  for (const auto& [name, handler] : kHandlers) {
    if (method != name) continue;
    (this->*handler)();
    return true;
  }
  return false;
}

void UILoginPopup::Initialization() {
  Quillmark::GameManager::Instance()->Pop<UILoading>();
  SLayer::Initialization();
  // The buttons are switched before Reposition below, so the grid arranges its cells with their
  // final visibility.
  if (m_RootOfBtnGameCenter) m_RootOfBtnGameCenter->SetActive(false);
  if (m_RootOfBtnApple) m_RootOfBtnApple->SetActive(false);
  if (m_RootOfBtnGoogle) m_RootOfBtnGoogle->SetActive(true);
  if (m_SpriteOfBG) m_SpriteOfBG->SetHeight(kDEFAULT_BG_HEIGHT);
  if (m_GridOfBtn) m_GridOfBtn->Reposition();
}

void UILoginPopup::Login(kLOGIN_TYPE type) {
  // The popup leaves the screen stack before the request starts. After this call Login uses only
  // its own argument and no member, which should stay so because the popup has just been given up.
  Quillmark::GameManager::Instance()->Pop(this);
  NetworkManager::Instance()->ReqLogin(type);
}

void UILoginPopup::OnTouchGuest() {
  Login(kLOGIN_TYPE::Guest);
}

void UILoginPopup::OnTouchLoginWithGoogle() {
  Login(kLOGIN_TYPE::Google);
}

void UILoginPopup::OnTouchLoginWithFacebook() {
  Login(kLOGIN_TYPE::Facebook);
}

void UILoginPopup::OnTouchLoginWithTwitter() {
  Login(kLOGIN_TYPE::Twitter);
}

void UILoginPopup::OnTouchLoginWithGameCenter() {
  Login(kLOGIN_TYPE::GameCenter);
}

void UILoginPopup::OnTouchLoginWithApple() {
  Login(kLOGIN_TYPE::Apple);
}
