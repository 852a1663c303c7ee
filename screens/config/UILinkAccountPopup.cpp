/*
 * Turns a touch on a provider button into an account link and shows how it ended. InvokeMethod
 * finds the touch handler by name, the handler passes its login type to LinkAccount, and Firebase
 * answers through LinkResult. On success the type goes into the configuration record and the
 * record is saved. Either way a popup follows a frame later, and its callback closes this screen.
 * m_LoginType and m_IsSuccessLogin carry the choice and the outcome between these steps.
 */
#include "screens/config/UILinkAccountPopup.h"

#include <utility>

#include "data/store/DataManager.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/popup/PopupManager.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "screens/config/UIConfig.h"
#include "services/firebase/FirebaseManager.h"
#include "ui/UIGrid.h"

using Quillmark::FirebaseManager;
using Quillmark::GameManager;

namespace {

// Gates what LinkResult may write as the login type: a type outside these five, such as None,
// leaves the stored one as it was.
bool IsProviderAccount(kLOGIN_TYPE type) {
  switch (type) {
    case kLOGIN_TYPE::Google:
    case kLOGIN_TYPE::Facebook:
    case kLOGIN_TYPE::Twitter:
    case kLOGIN_TYPE::GameCenter:
    case kLOGIN_TYPE::Apple:
      return true;
    default:
      return false;
  }
}

}  // namespace

void UILinkAccountPopup::VisitFields(engine::FieldVisitor& v) {
  SLayer::VisitFields(v);
  v.Field("m_RootOfBtnGoogle", m_RootOfBtnGoogle);
  v.Field("m_RootOfBtnApple", m_RootOfBtnApple);
  v.Field("m_GridOfBtn", m_GridOfBtn);
}

bool UILinkAccountPopup::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  static const std::pair<const char*, void (UILinkAccountPopup::*)()> kHandlers[] = {
      {"OnTouchGoogle", &UILinkAccountPopup::OnTouchGoogle},
      {"OnTouchFacebook", &UILinkAccountPopup::OnTouchFacebook},
      {"OnTouchTwitter", &UILinkAccountPopup::OnTouchTwitter},
      {"OnTouchApple", &UILinkAccountPopup::OnTouchApple},
      {"OnEscapeEvent", &UILinkAccountPopup::OnEscapeEvent}};
  // Names are matched exactly, and an unknown one gives false with nothing run. A new touch
  // handler needs its own row in the table.
  for (const auto& [name, handler] : kHandlers) {
    if (method != name) continue;
    (this->*handler)();
    return true;
  }
  return false;
}

void UILinkAccountPopup::Initialization() {
  SLayer::Initialization();
  if (m_RootOfBtnGoogle) m_RootOfBtnGoogle->SetActive(true);
  if (m_RootOfBtnApple) m_RootOfBtnApple->SetActive(false);
  // Runs after both buttons are switched, so the grid is laid out for the final set.
  if (m_GridOfBtn) m_GridOfBtn->Reposition();
}

void UILinkAccountPopup::OnEscapeEvent() {
  GameManager::Instance()->Pop(this);
}

void UILinkAccountPopup::OnTouchGoogle() {
  LinkAccount(kLOGIN_TYPE::Google);
}

void UILinkAccountPopup::OnTouchFacebook() {
  LinkAccount(kLOGIN_TYPE::Facebook);
}

void UILinkAccountPopup::OnTouchTwitter() {
  LinkAccount(kLOGIN_TYPE::Twitter);
}

void UILinkAccountPopup::OnTouchApple() {
  LinkAccount(kLOGIN_TYPE::Apple);
}

void UILinkAccountPopup::LinkAccount(kLOGIN_TYPE type) {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  // LinkResult gets only a bool, so the provider has to be kept here before the request starts.
  m_LoginType = type;
  auto result = Quillmark::BindToOwner(*this, [this](bool isSuccess) { LinkResult(isSuccess); });
  FirebaseManager* firebase = FirebaseManager::Instance();
  switch (type) {
    case kLOGIN_TYPE::Google:
      firebase->LinkWithGoogle(std::move(result));
      break;
    case kLOGIN_TYPE::Facebook:
      firebase->LinkWithFacebook(std::move(result));
      break;
    case kLOGIN_TYPE::Apple:
      firebase->LinkWithApple(std::move(result));
      break;
    default:
      break;  // no client links this provider
  }
}

void UILinkAccountPopup::LinkResult(bool isSuccess) {
  m_IsSuccessLogin = isSuccess;
  if (isSuccess) {
    DataManager* data = DataManager::Instance();
    // Set before SaveConfigData, so that the saved record already holds the new type.
    if (IsProviderAccount(m_LoginType)) data->ConfigData().LOGIN_TYPE = m_LoginType;
    data->SaveConfigData();
    GameManager::Instance()->Notify<UIConfig>(UIConfig::kNOTIFY::UpdateLinkAccount);
  }
  // Also reached on failure, where the record is left untouched.
  StartTask(ResultPopUpNextFrame());
}

engine::Task UILinkAccountPopup::ResultPopUpNextFrame() {
  co_await engine::NextFrame();
  ResultPopUp();
}

void UILinkAccountPopup::ResultPopUp() {
  // A success shows text 1542, a failure 1543.
  Quillmark::PopupManager::Instance()->ShowPopup(
      m_IsSuccessLogin ? kTEXT_LINKED : kTEXT_NOT_LINKED, false,
      Quillmark::BindToOwner(*this, [this] {
        GameManager* screens = GameManager::Instance();
        screens->Notify<UIConfig>(UIConfig::kNOTIFY::UpdateLinkAccount);
        screens->Pop(this);
      }));
}
