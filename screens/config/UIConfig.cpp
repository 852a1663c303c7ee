/*
 * Runs the settings screen on the live config record held by DataManager. Initialization takes a
 * pointer to that record, so the Update methods that read it must come later. Touches arrive by
 * name through InvokeMethod; a handler changes the record, applies the change to sound, push or ad
 * consent and refreshes its widgets. The push, vibration and ad switches save themselves, while
 * volumes and the login type wait for DisposeObject. Logging out and changing the language both
 * leave through UILogo, whose dispose callback opens the next screen.
 */
#include "screens/config/UIConfig.h"

#include <utility>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/popup/PopupManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/text/TextManager.h"
#include "framework/util/UtilManager.h"
#include "net/NetworkManager.h"
#include "net/packets/PacketToast.h"
#include "screens/common/UIInputName.h"
#include "screens/common/UILoginPopup.h"
#include "screens/config/UILinkAccountPopup.h"
#include "screens/lobby/UILobby.h"
#include "screens/logo/UILogo.h"
#include "screens/schedule/UIScheduleActive.h"
#include "screens/title/UITitle.h"
#include "services/firebase/FirebaseManager.h"
#include "services/privacy/PrivacyManager.h"
#include "services/push/PushManager.h"
#include "story/option/UIStoryOption.h"

using Quillmark::GameManager;
using Quillmark::PopupManager;

namespace {

constexpr const char* kKOREAN = "Korean";
constexpr const char* kENGLISH = "English";

constexpr int32_t kTEXT_SAME_LANGUAGE = 1541;
constexpr int32_t kTEXT_LANGUAGE_BUSY = 20007;
constexpr int32_t kTEXT_TO_KOREAN = 20008;
constexpr int32_t kTEXT_TO_ENGLISH = 20009;
constexpr int32_t kTEXT_RESET = 20010;
constexpr int32_t kTEXT_LOG_OUT = 20006;
constexpr int32_t kTEXT_ACCOUNT_DROP = 8033;
constexpr int32_t kTEXT_ALREADY_LINKED = 8031;
constexpr int32_t kTEXT_PERSONAL_AD_ON = 20023;
constexpr int32_t kTEXT_PERSONAL_AD_OFF = 20022;
constexpr int32_t kTEXT_PERSONAL_AD_ASK = 20031;
constexpr int32_t kTEXT_DO_NOT_SELL_ASK = 20028;
constexpr int32_t kTEXT_MAIL_ADDRESS = 20000;
constexpr int32_t kTEXT_MAIL_SUBJECT = 20001;
// The mail body is these texts joined in this order, with nothing added between them.
constexpr int32_t kTEXT_MAIL_BODY[] = {20002, 20003, 20004, 20005};

void PlaySound(kSOUND sound) {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, sound, 1.0f);
}

std::string BundleText(int32_t code) {
  return Quillmark::TextManager::Instance()->GetBundleText(code);
}

// The option bar stays open, hidden, between stories.
bool IsStoryPlaying() {
  // Being active is the test here, since mere presence would also report a story while the bar is
  // hidden.
  return GameManager::Instance()->IsActive<UIStoryOption>();
}

bool IsDayPlayOpen() {
  return GameManager::Instance()->HasKey<UIScheduleActive>();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void ShowButton(ui::UISprite* sprite, ui::UILabel* label, const std::string& spriteName,
                engine::Color fontColor) {
  if (sprite) sprite->SetSpriteName(spriteName);
  if (label) label->SetColor(fontColor);
}

void ToastWithCancel(int32_t code) {
  // The cancel sound travels with the toast as its callback instead of being played here.
  ShowPacketToast(code, [] { PlaySound(kSOUND::BUTTON_CANCEL); });
}

}  // namespace

void UIConfig::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_SliderOfBGM", m_SliderOfBGM);
  v.Field("m_SliderOfSFX", m_SliderOfSFX);
  v.Field("m_SpriteOfLinkAccountBG", m_SpriteOfLinkAccountBG);
  v.Field("m_LabelOfLinkAccount", m_LabelOfLinkAccount);
  v.Field("m_RootOfPushOn", m_RootOfPushOn);
  v.Field("m_RootOfVibrationOn", m_RootOfVibrationOn);
  v.Field("m_SpriteOfKorean", m_SpriteOfKorean);
  v.Field("m_SpriteOfEnglish", m_SpriteOfEnglish);
  v.Field("m_LabelOfKorean", m_LabelOfKorean);
  v.Field("m_LabelOfEnglish", m_LabelOfEnglish);
  v.Field("m_RootOfBtnLogOut", m_RootOfBtnLogOut);
  v.Field("m_RootOfBtnInputName", m_RootOfBtnInputName);
  v.Field("m_SpriteOfBtnDefault", m_SpriteOfBtnDefault);
  v.Field("m_RootOfDefault", m_RootOfDefault);
  v.Field("m_SpriteOfBtnPrivacy", m_SpriteOfBtnPrivacy);
  v.Field("m_RootOfPrivacy", m_RootOfPrivacy);
  v.Field("m_LabelOfPersonalAd", m_LabelOfPersonalAd);
  v.Field("m_RootOfActivePersonalAd", m_RootOfActivePersonalAd);
  v.Field("m_RootOfDeactivePersonalAd", m_RootOfDeactivePersonalAd);
  v.Field("m_RootOfPersonalAdInfo", m_RootOfPersonalAdInfo);
  v.Field("m_RootOfPrivacyAOS", m_RootOfPrivacyAOS);
  v.Field("m_RootOfPrivacyIOS", m_RootOfPrivacyIOS);
  v.Field("kACTIVE_BTN_IMAGE_NAME", kACTIVE_BTN_IMAGE_NAME);
  v.Field("kDEACTIVE_BTN_IMAGE_NAME", kDEACTIVE_BTN_IMAGE_NAME);
  v.Field("kDEACTIVE_BTN_COLOR", kDEACTIVE_BTN_COLOR);
  v.Field("kACTIVE_FONT_COLOR", kACTIVE_FONT_COLOR);
  v.Field("kDEACTIVE_FONT_COLOR", kDEACTIVE_FONT_COLOR);
  v.Field("kPRIVACY_URL", kPRIVACY_URL);
  v.Field("kCCPA_URL", kCCPA_URL);
}

bool UIConfig::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  // The names must match the method strings exactly. The match runs its handler and ends the
  // search; an unknown name returns false.
  static const std::pair<const char*, void (UIConfig::*)()> kHandlers[] = {
      {"OnTouchBtnPush", &UIConfig::OnTouchBtnPush},
      {"OnTouchBtnVibration", &UIConfig::OnTouchBtnVibration},
      {"OnTouchBtnKorean", &UIConfig::OnTouchBtnKorean},
      {"OnTouchBtnEnglish", &UIConfig::OnTouchBtnEnglish},
      {"OnTouchDefault", &UIConfig::OnTouchDefault},
      {"OnTouchPrivacy", &UIConfig::OnTouchPrivacy},
      {"OnTouchPersonalAdInfo", &UIConfig::OnTouchPersonalAdInfo},
      {"OnTouchPersonalAd", &UIConfig::OnTouchPersonalAd},
      {"OnTouchDoNotSell", &UIConfig::OnTouchDoNotSell},
      {"OnTouchToS", &UIConfig::OnTouchToS},
      {"OnTouchPrivacyPolicy", &UIConfig::OnTouchPrivacyPolicy},
      {"OnTouchBtnReset", &UIConfig::OnTouchBtnReset},
      {"OnTouchBtnLogOut", &UIConfig::OnTouchBtnLogOut},
      {"OnTouchAccountDrop", &UIConfig::OnTouchAccountDrop},
      {"OnTouchBtnLinkAccount", &UIConfig::OnTouchBtnLinkAccount},
      {"OnTouchBtnInputName", &UIConfig::OnTouchBtnInputName},
      {"OnTouchBtnContactUs", &UIConfig::OnTouchBtnContactUs},
      {"OnEscapeEvent", &UIConfig::OnEscapeEvent}};
  for (const auto& [name, handler] : kHandlers) {
    if (method != name) continue;
    (this->*handler)();
    return true;
  }
  return false;
}

void UIConfig::Initialization() {
  SLayer::Initialization();
  // Both buttons start hidden and come back only when neither a story nor a day's schedule is
  // open, because logging out or renaming is not offered in the middle of play.
  SetActive(m_RootOfBtnLogOut, false);
  SetActive(m_RootOfBtnInputName, false);
  GameManager* screens = GameManager::Instance();
  // The story is tested first, so when both are open only the story receives a pause.
  if (IsStoryPlaying()) {
    screens->Notify<UIStoryOption>(UIStoryOption::kNOTIFY::Pause);
  } else if (IsDayPlayOpen()) {
    screens->Notify<UIScheduleActive>(UIScheduleActive::kNOTIFY::PauseAnimation);
  } else {
    SetActive(m_RootOfBtnLogOut, true);
    SetActive(m_RootOfBtnInputName, true);
  }
  // The pointer refers to the stored record itself, not a copy, so edits through it are what
  // SaveConfigData later writes. The Update calls below dereference it without a check.
  m_ConfigData = &DataManager::Instance()->ConfigData();
  m_IsPersonalAd = m_ConfigData->IS_PERSONAL_AD;
  UpdateSoundVolumn();
  UpdatePush();
  UpdateVibration();
  UpdateLanguage();
  UpdateLinkAccount();
  // Passing true only shows the stored choice; nothing is saved and no consent is applied merely
  // by opening the screen.
  UpdatePersonalAd(true);
  // Connected after the sliders show the stored volumes, so showing them changes nothing.
  if (m_SliderOfBGM) {
    m_BGMConnection = m_SliderOfBGM->OnChange().Subscribe(
        Quillmark::BindToOwner(*this, [this](float volume) { OnTouchBGM(volume); }));
  }
  if (m_SliderOfSFX) {
    m_SFXConnection = m_SliderOfSFX->OnChange().Subscribe(
        Quillmark::BindToOwner(*this, [this](float volume) { OnTouchEffect(volume); }));
  }
  SetActive(m_RootOfPersonalAdInfo, false);
  SetActive(m_RootOfPrivacyAOS, true);
  SetActive(m_RootOfPrivacyIOS, false);
  // Ends on the default tab through its touch handler, so opening the screen also plays the
  // confirm sound.
  OnTouchDefault();
}

void UIConfig::OnEscapeEvent() {
  // Answers the PauseAnimation sent by Initialization and goes out before the screen is popped.
  GameManager::Instance()->Notify<UIScheduleActive>(UIScheduleActive::kNOTIFY::ResumeAnimation);
  PlaySound(kSOUND::BUTTON_CANCEL);
  GameManager::Instance()->Pop(this);
}

void UIConfig::DisposeObject() {
  // The sliders are cut off first, so no later slider event can change the volumes once they are
  // being saved.
  m_BGMConnection.Disconnect();
  m_SFXConnection.Disconnect();
  // Dragging a slider changes only the record in memory. This is the save that keeps the volumes,
  // and also the login type cleared by LogOut.
  DataManager::Instance()->SaveConfigData();
  SLayer::DisposeObject();
}

void UIConfig::Notify(const Quillmark::EnumMessage& message) {
  // A message that is not a kNOTIFY parses to an empty optional, which equals neither value, so it
  // is ignored.
  const std::optional<kNOTIFY> notice = Quillmark::EnumExtension::Parse<kNOTIFY>(message);
  if (notice == kNOTIFY::UpdateLinkAccount) UpdateLinkAccount();
  if (notice == kNOTIFY::ContactUs) OnTouchBtnContactUs();
}

void UIConfig::UpdateSoundVolumn() {
  if (m_SliderOfBGM) m_SliderOfBGM->SetValue(m_ConfigData->BGM_VOLUMN);
  if (m_SliderOfSFX) m_SliderOfSFX->SetValue(m_ConfigData->SFX_VOLUMN);
}

void UIConfig::UpdatePush() {
  SetActive(m_RootOfPushOn, m_ConfigData->PUSH);
}

void UIConfig::UpdateVibration() {
  SetActive(m_RootOfVibrationOn, m_ConfigData->VIBRATION);
}

void UIConfig::UpdateLanguage() {
  const Quillmark::LocalizationSettings& languages = Quillmark::LocalizationSettings::Instance();
  const bool korean = languages.IsCurrentLanguage(kKOREAN);
  // When the current language is neither of the two, both buttons keep the look they had.
  if (!korean && !languages.IsCurrentLanguage(kENGLISH)) return;
  const std::string& koreanSprite = korean ? kACTIVE_BTN_IMAGE_NAME : kDEACTIVE_BTN_IMAGE_NAME;
  const std::string& englishSprite = korean ? kDEACTIVE_BTN_IMAGE_NAME : kACTIVE_BTN_IMAGE_NAME;
  ShowButton(m_SpriteOfKorean.Get(), m_LabelOfKorean.Get(), koreanSprite,
             korean ? kACTIVE_FONT_COLOR : kDEACTIVE_FONT_COLOR);
  ShowButton(m_SpriteOfEnglish.Get(), m_LabelOfEnglish.Get(), englishSprite,
             korean ? kDEACTIVE_FONT_COLOR : kACTIVE_FONT_COLOR);
}

void UIConfig::UpdateLinkAccount() {
  // Only a guest can still link an account, so any other login type dims the button. It remains
  // touchable and OnTouchBtnLinkAccount answers with a toast.
  const bool guest = m_ConfigData->LOGIN_TYPE == kLOGIN_TYPE::Guest;
  if (m_SpriteOfLinkAccountBG)
    m_SpriteOfLinkAccountBG->SetColor(guest ? engine::Color{1, 1, 1, 1} : kDEACTIVE_BTN_COLOR);
  if (m_LabelOfLinkAccount)
    m_LabelOfLinkAccount->SetColor(guest ? kACTIVE_FONT_COLOR : kDEACTIVE_FONT_COLOR);
}

void UIConfig::UpdatePersonalAd(bool isInit) {
  // The widgets follow m_IsPersonalAd, the screen's own copy, which the handlers change before
  // calling here. The stored flag catches up further down.
  SetActive(m_RootOfActivePersonalAd, m_IsPersonalAd);
  SetActive(m_RootOfDeactivePersonalAd, !m_IsPersonalAd);
  if (m_LabelOfPersonalAd)
    m_LabelOfPersonalAd->SetText(
        BundleText(m_IsPersonalAd ? kTEXT_PERSONAL_AD_ON : kTEXT_PERSONAL_AD_OFF));
  if (isInit) return;
  // The record is updated and saved before the current consent is fetched and applied, so the
  // stored choice is already the new one at that point.
  m_ConfigData->IS_PERSONAL_AD = m_IsPersonalAd;
  DataManager::Instance()->SaveConfigData();
  Quillmark::PrivacyManager::ApplyConsent(Quillmark::PrivacyManager::CurrentConsent());
}

void UIConfig::OnTouchBGM(float volume) {
  // A volume event that comes before Initialization has set the record is dropped.
  if (!m_ConfigData) return;
  m_ConfigData->BGM_VOLUMN = volume;
  // The new volume is heard at once while the slider moves; saving waits for DisposeObject, which
  // avoids a write for each step of a drag.
  Quillmark::SoundManager::Instance()->SetBGMVolume(volume);
}

void UIConfig::OnTouchEffect(float volume) {
  if (!m_ConfigData) return;
  m_ConfigData->SFX_VOLUMN = volume;
  Quillmark::SoundManager::Instance()->SetEffectVolume(volume);
}

void UIConfig::OnTouchBtnPush() {
  // The flag is flipped first because SaveAndApplyPush works from the record. Turning off needs no
  // permission and is applied immediately.
  m_ConfigData->PUSH = !m_ConfigData->PUSH;
  if (!m_ConfigData->PUSH) return SaveAndApplyPush();
  // Turning on waits for the permission; a refusal leaves it off.
  auto refused = Quillmark::BindToOwner(*this, [this] {
    m_ConfigData->PUSH = false;
    SaveAndApplyPush();
  });
  // The same refusal callback serves both unsuccessful answers. Until an answer comes, this method
  // neither saves nor redraws the switch, so it still shows off.
  Quillmark::PushManager::Instance()->RequestPushPermissionAndroid(
      Quillmark::BindToOwner(*this, [this] { SaveAndApplyPush(); }), refused, refused);
}

void UIConfig::SaveAndApplyPush() {
  // The service, the saved record and the switch all take their state from PUSH, so callers must
  // set that flag before calling.
  Quillmark::FirebaseManager::Instance()->SetPushable(m_ConfigData->PUSH);
  DataManager::Instance()->SaveConfigData();
  UpdatePush();
}

void UIConfig::OnTouchBtnVibration() {
  m_ConfigData->VIBRATION = !m_ConfigData->VIBRATION;
  DataManager::Instance()->SaveConfigData();
  UpdateVibration();
}

void UIConfig::OnTouchBtnKorean() {
  OnTouchLanguage(kKOREAN, kTEXT_TO_KOREAN);
}

void UIConfig::OnTouchBtnEnglish() {
  OnTouchLanguage(kENGLISH, kTEXT_TO_ENGLISH);
}

void UIConfig::OnTouchLanguage(const std::string& language, int32_t confirmTextCode) {
  // The current language is ruled out first, so choosing it gives the same-language toast even
  // while a story or schedule is open.
  if (Quillmark::LocalizationSettings::Instance().IsCurrentLanguage(language))
    return ToastWithCancel(kTEXT_SAME_LANGUAGE);
  // A change of language leads through UILogo to a new lobby, so it is refused while a story or a
  // day's schedule is in progress.
  if (IsStoryPlaying() || IsDayPlayOpen()) return ShowPacketToast(kTEXT_LANGUAGE_BUSY, {});
  PopupManager::Instance()->ShowExitYesNoPopup(
      confirmTextCode,
      Quillmark::BindToOwner(*this, [this, language] { ChangeLanguage(language); }), {});
}

void UIConfig::ChangeLanguage(const std::string& language) {
  Quillmark::FirebaseManager* push = Quillmark::FirebaseManager::Instance();
  // Push is switched off under the old language and set again under the new one from the stored
  // choice. A player with PUSH off therefore ends with it off, and the record itself is not
  // touched.
  push->SetPushable(false);
  Quillmark::LocalizationSettings::Instance().SetLanguage(language);
  push->SetPushable(m_ConfigData->PUSH);
  GameManager::Instance()->Push<UILogo>(
      [](UILogo* logo) {
        logo->ChangeLanguage();
        logo->SetDisposeCallback(
            [] { GameManager::Instance()->Push<UILobby>(Constants::kPREFAB_UI_LOBBY); });
      },
      Constants::kPREFAB_UI_LOGO);
}

void UIConfig::OnTouchDefault() {
  PlaySound(kSOUND::BUTTON_CONFIRM);
  if (m_SpriteOfBtnDefault) m_SpriteOfBtnDefault->SetSpriteName(kACTIVE_TAP_IMAGE_NAME);
  if (m_SpriteOfBtnPrivacy) m_SpriteOfBtnPrivacy->SetSpriteName(kDEACTIVE_TAP_IMAGE_NAME);
  // The old page is hidden before the new one is shown, so both are not active together.
  // OnTouchPrivacy mirrors these steps, and a new tab would have to be switched in both.
  SetActive(m_RootOfPrivacy, false);
  SetActive(m_RootOfDefault, true);
}

void UIConfig::OnTouchPrivacy() {
  PlaySound(kSOUND::BUTTON_CONFIRM);
  if (m_SpriteOfBtnDefault) m_SpriteOfBtnDefault->SetSpriteName(kDEACTIVE_TAP_IMAGE_NAME);
  if (m_SpriteOfBtnPrivacy) m_SpriteOfBtnPrivacy->SetSpriteName(kACTIVE_TAP_IMAGE_NAME);
  SetActive(m_RootOfDefault, false);
  SetActive(m_RootOfPrivacy, true);
}

void UIConfig::OnTouchPersonalAdInfo() {
  PlaySound(kSOUND::BUTTON_CONFIRM);
  if (m_RootOfPersonalAdInfo)
    m_RootOfPersonalAdInfo->SetActive(!m_RootOfPersonalAdInfo->ActiveSelf());
}

void UIConfig::OnTouchPersonalAd() {
  PlaySound(kSOUND::BUTTON_CONFIRM);
  // Withdrawing consent takes effect at once, whereas giving it needs a yes in the popup. Until
  // that yes m_IsPersonalAd stays false, and a no has nothing to undo.
  if (m_IsPersonalAd) {
    m_IsPersonalAd = false;
    return UpdatePersonalAd(false);
  }
  PopupManager::Instance()->ShowYesNoPopup(kTEXT_PERSONAL_AD_ASK,
                                           Quillmark::BindToOwner(*this,
                                                                  [this] {
                                                                    m_IsPersonalAd = true;
                                                                    UpdatePersonalAd(false);
                                                                  }),
                                           {});
}

void UIConfig::OnTouchDoNotSell() {
  PlaySound(kSOUND::BUTTON_CONFIRM);
  PopupManager::Instance()->ShowYesNoPopup(
      kTEXT_DO_NOT_SELL_ASK, Quillmark::BindToOwner(*this, [this] { OpenPage(kCCPA_URL); }), {});
}

void UIConfig::OnTouchToS() {
  PlaySound(kSOUND::BUTTON_CONFIRM);
  OpenPage(kPRIVACY_URL);
}

void UIConfig::OnTouchPrivacyPolicy() {
  // Both buttons lead to the page at kPRIVACY_URL, and the shared handler plays the confirm sound
  // once.
  OnTouchToS();
}

void UIConfig::OpenPage(const std::string& address) const {
  const bool korean = Quillmark::LocalizationSettings::Instance().IsCurrentLanguage(kKOREAN);
  // The stored addresses must come without an ending, as it is added here by language. A base
  // ending in "terms" becomes "terms.php" in Korean and "terms_eng.php" in any other language.
  Quillmark::UtilManager::Instance()->OpenURL(address + (korean ? ".php" : "_eng.php"));
}

void UIConfig::OnTouchBtnReset() {
  // The request uses nothing of this screen, so its callback is not bound to the owner as the
  // others are.
  PopupManager::Instance()->ShowYesNoPopup(kTEXT_RESET,
                                           [] { NetworkManager::Instance()->ReqReset(); }, {});
}

void UIConfig::OnTouchBtnLogOut() {
  PlaySound(kSOUND::BUTTON_CONFIRM);
  PopupManager::Instance()->ShowYesNoPopup(kTEXT_LOG_OUT,
                                           Quillmark::BindToOwner(*this, [this] { LogOut(); }), {});
}

void UIConfig::OnTouchAccountDrop() {
  PlaySound(kSOUND::BUTTON_CONFIRM);
  PopupManager::Instance()->ShowYesNoPopup(
      kTEXT_ACCOUNT_DROP,
      Quillmark::BindToOwner(*this,
                             [this] {
                               // The log-out is handed to the request as its callback rather than
                               // called after it, so the player is not signed out merely because
                               // the request was sent. Both steps are bound to this screen.
                               NetworkManager::Instance()->ReqResetUser(
                                   Quillmark::BindToOwner(*this, [this] { LogOut(); }));
                             }),
      {});
}

void UIConfig::LogOut() {
  Quillmark::FirebaseManager::Instance()->SignOut();
  // The type is cleared only in memory here; DisposeObject saves the record when the settings
  // close.
  m_ConfigData->LOGIN_TYPE = kLOGIN_TYPE::None;
  GameManager::Instance()->Push<UILogo>(
      [](UILogo* logo) {
        logo->LogOut();
        // The callback runs once the logo is disposed and captures nothing, since these settings
        // may be gone by then. The title is shown before it is told of the log-out, and the login
        // popup is pushed last so that it lies on top.
        logo->SetDisposeCallback([] {
          GameManager* screens = GameManager::Instance();
          screens->Show<UITitle>();
          screens->Notify<UITitle>(UITitle::kNOTIFY::UpdateLogOut);
          screens->Push<UILoginPopup>(Constants::kPREFAB_UI_COMMON_LOGIN_POPUP);
        });
      },
      Constants::kPREFAB_UI_LOGO);
}

void UIConfig::OnTouchBtnLinkAccount() {
  // This check matches the dimmed look from UpdateLinkAccount: only a guest gets the popup.
  if (m_ConfigData->LOGIN_TYPE != kLOGIN_TYPE::Guest) return ToastWithCancel(kTEXT_ALREADY_LINKED);
  GameManager::Instance()->Push<UILinkAccountPopup>(
      Constants::kPREFAB_UI_CONFIG_LINK_ACCOUNT_POPUP);
}

void UIConfig::OnTouchBtnInputName() {
  GameManager::Instance()->Push<UIInputName>(Constants::kPREFAB_UI_COMMON_INPUT_NAME);
}

void UIConfig::OnTouchBtnContactUs() {
  std::string body;
  for (int32_t code : kTEXT_MAIL_BODY) body += BundleText(code);
  const std::optional<ServerData>& server = DataManager::Instance()->ServerData();
  // The version from the server data is preferred. When the data or its VERSION entry is absent,
  // the one in the config record is used, so the mail can be composed before any server data has
  // arrived.
  const int32_t bundleVersion = server && server->PLATFORM.VERSION
                                    ? server->PLATFORM.VERSION->BUNDLE_VERSION
                                    : m_ConfigData->BUNDLE_VERSION;
  // The user id, login type and bundle version go along as separate arguments, so the localized
  // texts need no placeholders for them.
  Quillmark::UtilManager::Instance()->SendToMail(
      BundleText(kTEXT_MAIL_ADDRESS), BundleText(kTEXT_MAIL_SUBJECT), body,
      Quillmark::FirebaseManager::Instance()->GetUUID(),
      std::string(engine::EnumName(m_ConfigData->LOGIN_TYPE)), bundleVersion);
}
