/*
 * Leads from the title picture to the lobby through a chain of screens, notices and requests. The
 * prologue or the loading pictures start together with the version gate; Notify brings in
 * BundleCheckComplete, and whichever of prologue and bundle check ends last calls CheckValidLogin.
 * From there the permission notice and AutoSignIn lead to a login request or the login popup, and
 * the sign-in notices arrive again through Notify. SignInSuccess saves the config, sets up a new
 * account when needed and goes on to OnTouchStart, which opens the lobby unless the account is
 * banned.
 */
#include "screens/title/UITitle.h"

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/popup/PopupManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/screens/GameManager.h"
#include "framework/text/TextManager.h"
#include "net/NetworkManager.h"
#include "net/log/ActiveUserLogManager.h"
#include "screens/common/LanguagePath.h"
#include "screens/common/UILoginPopup.h"
#include "screens/common/UINetworkProgress.h"
#include "screens/common/UIPermission.h"
#include "screens/loading/UILoading.h"
#include "screens/lobby/UILobby.h"
#include "screens/prologue/UIPrologue.h"
#include "screens/validclient/UIValidClient.h"
#include "services/adverts/AppLovinManager.h"
#include "services/analytics/AppEventManager.h"
#include "services/privacy/PrivacyManager.h"
#include "story/manager/StoryManager.h"
#include "ui/UITexture.h"

using namespace Quillmark;

namespace {

void ShowPicture(ui::UITexture* widget, const std::string& path) {
  if (!widget) return;
  widget->SetMainTexture(ResourceManager::Instance()->LoadResource<engine::Texture>(path));
  widget->MakePixelPerfect();
}

}  // namespace

void UITitle::VisitFields(engine::FieldVisitor& visitor) {
  SLayer::VisitFields(visitor);
  visitor.Field("m_TextureOfBG", m_TextureOfBG);
  visitor.Field("m_TextureOfLogo", m_TextureOfLogo);
  visitor.Field("kSTRING_SERVER_DIRECTORY", kSTRING_SERVER_DIRECTORY);
  visitor.Field("kGAME_TITLE_PATH", kGAME_TITLE_PATH);
  visitor.Field("kGAME_LOGO_PATH", kGAME_LOGO_PATH);
}

void UITitle::Initialization() {
  SLayer::Initialization();
  GameManager* screens = GameManager::Instance();
  // Read before OpenPrologue, which sets the saved flag; the member keeps the value this screen
  // started with.
  m_IsClearPrologue = DataManager::Instance()->ConfigData().IS_CLEAR_PROLOGUE;
  if (m_IsClearPrologue)
    screens->Push<UILoading>(Constants::kPREFAB_UI_LOADING);
  else
    OpenPrologue();
  screens->Push<UIValidClient>(Constants::kPREFAB_UI_VALID_CLIENT);
  Show();
}

void UITitle::OpenPrologue() {
  GameManager::Instance()->Push<UIPrologue>(
      BindToOwner(*this,
                  [this](UIPrologue* prologue) {
                    // Seen once it has opened, even if the game stops during it.
                    DataManager* data = DataManager::Instance();
                    data->ConfigData().IS_CLEAR_PROLOGUE = true;
                    data->SaveConfigData();
                    // If the bundle check is still going when the prologue closes, loading
                    // pictures fill the wait and BundleCheckComplete carries on from there.
                    prologue->SetDisposeCallback(BindToOwner(*this, [this] {
                      if (m_IsBundleCheckComplete)
                        CheckValidLogin();
                      else
                        GameManager::Instance()->Push<UILoading>(Constants::kPREFAB_UI_LOADING);
                    }));
                  }),
      Constants::kPREFAB_UI_PROLOGUE);
}

void UITitle::Notify(const EnumMessage& message) {
  const std::optional<kNOTIFY> notice = EnumExtension::Parse<kNOTIFY>(message);
  if (!notice) return;
  switch (*notice) {
    case kNOTIFY::UpdateLogOut:
      // Only noted here; IsLogOut hands it to whoever asks.
      m_IsLogOut = true;
      break;
    case kNOTIFY::BundleCheckComplete:
      BundleCheckComplete();
      break;
    case kNOTIFY::SignInSuccess:
      SignInSuccess();
      break;
    case kNOTIFY::SignInFailure:
      SignInFailure();
      break;
  }
}

void UITitle::BundleCheckComplete() {
  // Texts and tables are loaded before the flag is set, since the flag lets the prologue's end go
  // straight to the sign-in.
  TextManager::Instance()->LoadBundleTextFile(kBUNDLE::Scripts, kSTRING_SERVER_DIRECTORY, ".json",
                                              true);
  TableManager::Instance()->Initialization();
  m_IsBundleCheckComplete = true;
  // Whichever ends last, the prologue or the bundle check, goes on.
  if (!GameManager::Instance()->HasKey<UIPrologue>()) CheckValidLogin();
}

void UITitle::CheckValidLogin() {
  GameManager* screens = GameManager::Instance();
  screens->Push<UINetworkProgress>(Constants::kPREFAB_UI_COMMON_NETWORK_PROGRESS);
  // The permission screen is pushed only while the config lacks this flag; both ways end in
  // AutoSignIn.
  if (DataManager::Instance()->ConfigData().IS_CHECK_PERMISSION) {
    AutoSignIn();
    return;
  }
  screens->Push<UIPermission>(Constants::kPREFAB_UI_COMMON_PERMISSION,
                              BindToOwner(*this, [this] { AutoSignIn(); }));
}

// A first login tries Google, a later one repeats the saved type, and a saved type of None asks
// the player. IS_FIRST_LOGIN is cleared in SignInSuccess, so a failed first try leaves it set.
void UITitle::AutoSignIn() {
  const ::ConfigData& config = DataManager::Instance()->ConfigData();
  if (config.IS_FIRST_LOGIN)
    NetworkManager::Instance()->ReqLogin(kLOGIN_TYPE::Google);
  else if (config.LOGIN_TYPE != kLOGIN_TYPE::None)
    NetworkManager::Instance()->ReqLogin(config.LOGIN_TYPE);
  else
    ShowLoginPopup();
}

void UITitle::SignInFailure() {
  ShowLoginPopup();
}

void UITitle::ShowLoginPopup() {
  GameManager::Instance()->Push<UILoginPopup>(Constants::kPREFAB_UI_COMMON_LOGIN_POPUP);
}

void UITitle::SignInSuccess() {
  DataManager* data = DataManager::Instance();
  data->ConfigData().IS_FIRST_LOGIN = false;
  data->SaveConfigData();
  // Consent is passed on before the ad service starts, so its set-up can take it into account.
  Quillmark::PrivacyManager::Instance()->SetPrivacyConsent();
  AppLovinManager::Instance()->Initialization();
  GameManager* screens = GameManager::Instance();
  screens->Push<UILoading>(Constants::kPREFAB_UI_LOADING);
  StoryManager::Instance()->Initialization(true);
  // A new account has no items at all; a run reset keeps the list with quantities 0.
  if (!data->UserData().ITEM.empty())
    OnTouchStart();
  else
    NetworkManager::Instance()->ReqUserInit(BindToOwner(*this, [this] { OnTouchStart(); }));
  ActiveUserLogManager::Instance()->CheckUserActive();
  screens->Pop<UILoading>();
}

void UITitle::OnTouchStart() {
  // A banned account gets the popup and stays on the title, since the return skips both Hide and
  // the lobby.
  if (DataManager::Instance()->UserData().BANNED) {
    // The only way on is the support mail of the settings screen.
    PopupManager::Instance()->ShowLocalPopup(kTEXT_BANNED, true, nullptr);
    return;
  }
  // The title's pictures are let go before the lobby is pushed, so the two screens' pictures need
  // not be in memory together.
  Hide();
  GameManager::Instance()->Push<UILobby>(Constants::kPREFAB_UI_LOBBY);
  AppEventManager::Instance()->Lobby();
}

// Loads both pictures anew, as Hide drops them; only the logo's path goes through LanguagePath.
void UITitle::Show() {
  ShowPicture(m_TextureOfBG.Get(), kGAME_TITLE_PATH);
  ShowPicture(m_TextureOfLogo.Get(), LanguagePath(kGAME_LOGO_PATH));
  SLayer::Show();
}

void UITitle::Hide() {
  // The widgets must let go of their textures first, or UnloadUnused would still find them in use.
  if (ui::UITexture* background = m_TextureOfBG.Get()) background->SetMainTexture(nullptr);
  if (ui::UITexture* logo = m_TextureOfLogo.Get()) logo->SetMainTexture(nullptr);
  engine::Resources::Shared().UnloadUnused();
  SLayer::Hide();
}
