/*
 * Brings the game from the scene's start-up object to the title screen as a chain of callbacks.
 * Awake runs OnCreate, which prepares the shared managers and asks for consent; the answer runs
 * InitToReady, which starts the dependency check; its success opens the logo screen, whose closing
 * runs StartGame. The managers are singletons that later steps rely on, so the order of the calls
 * matters. If a callback does not come, the chain stays where it is.
 */
#include "app/Initialization.h"

#include <memory>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/popup/UIPopUp.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextManager.h"
#include "framework/widgets/UIToast.h"
#include "screens/common/UITouchEffect.h"
#include "screens/logo/UILogo.h"
#include "screens/title/UITitle.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/AppEventManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/analytics/FacebookSetting.h"
#include "services/firebase/FirebaseManager.h"
#include "services/offerwall/TapjoyManager.h"
#include "services/privacy/PrivacyManager.h"
#include "services/push/PushManager.h"
#include "services/share/ManagedPictureShare.h"

using namespace Quillmark;

namespace {

// 720 by 1280 is an upright 9:16 area, in keeping with the portrait orientation passed along with
// it.
constexpr int kDESIGN_WIDTH = 720;
constexpr int kDESIGN_HEIGHT = 1280;
constexpr int kSTART_POOL_SIZE = 1;
// Local text codes of the popup buttons, and the fatal start-up error.
constexpr int kTEXT_CONFIRM = 1501;
// The numbers run against the argument order of SetBtnText, which takes confirm (1501) before
// cancel (1500).
constexpr int kTEXT_CANCEL = 1500;
constexpr int kTEXT_NETWORK_ERROR = 1806;

}  // namespace

// The base class's fields go first. The header's initialisers supply the value of a path that the
// visitor leaves alone.
void Initialization::VisitFields(engine::FieldVisitor& visitor) {
  SObject::VisitFields(visitor);
  visitor.Field("kSOUND_BGM_DIRECTORY", kSOUND_BGM_DIRECTORY);
  visitor.Field("kSOUND_SFX_DIRECTORY", kSOUND_SFX_DIRECTORY);
  visitor.Field("kSTRING_LOCAL_DIRECTORY", kSTRING_LOCAL_DIRECTORY);
}

void Initialization::OnCreate() {
  // The tags used here and below name objects that BuildStartupScene creates before it adds this
  // component.
  GameManager::Instance()->Initialization(kTAG::UIRoot, kDESIGN_WIDTH, kDESIGN_HEIGHT,
                                          ScreenOrientation::Portrait);
  PoolManager::Instance()->Initialization(kTAG::UIRoot);
  SoundManager* sound = SoundManager::Instance();
  sound->SetAudioSourceForBGMTag(kTAG::AudioSourceForBGM);
  sound->SetAudioSourceForEffectTag(kTAG::AudioSourceForEffect);
  sound->SetBGMRootPath(kSOUND_BGM_DIRECTORY);
  sound->SetEffectRootPath(kSOUND_SFX_DIRECTORY);
  DefaultInit();
  // Ownership of the share object passes to PictureShare.
  platform::PictureShare::Use(std::make_unique<ManagedPictureShare>());
  PrivacyManager* privacy = PrivacyManager::Instance();
  privacy->Initialization();
  // The remaining start-up hangs on this callback. DefaultInit has to come first, since the
  // question may need texts and popups.
  privacy->CheckPrivacyConsent(BindToOwner(*this, [this] { InitToReady(); }));
}

void Initialization::DefaultInit() {
  // The local texts come first: every popup and screen before the download uses them.
  TextManager::Instance()->LoadLocalTextFile(kSTRING_LOCAL_DIRECTORY, true);
  // Must precede the volume lines at the end, which read the loaded configuration.
  DataManager::Instance()->LoadConfigData();
  GameManager::Instance()->SetTouchEffectType<UITouchEffect>();
  PoolManager* pools = PoolManager::Instance();
  pools->Create<UITouchEffect>(Constants::kPREFAB_UI_COMMON_TOUCH_EFFECT, kSTART_POOL_SIZE);
  pools->Create<UIToast>(Constants::kPREFAB_UI_COMMON_TOAST, kSTART_POOL_SIZE);
  pools->Create<UIPopUp>(Constants::kPREFAB_UI_COMMON_POPUP, kSTART_POOL_SIZE);
  PopupManager* popups = PopupManager::Instance();
  popups->SetBtnText(kTEXT_CONFIRM, kTEXT_CANCEL);
  // The enumerator's spelling serves as the sound's name, so renaming one changes which sound is
  // asked for.
  popups->SetBtnSFX(std::string(engine::EnumName(kSOUND::BUTTON_CONFIRM)),
                    std::string(engine::EnumName(kSOUND::BUTTON_CANCEL)));
  popups->SetShowSFX(std::string(engine::EnumName(kSOUND::TOAST)));
  const ::ConfigData& config = DataManager::Instance()->ConfigData();
  SoundManager::Instance()->SetBGMVolume(config.BGM_VOLUMN);
  SoundManager::Instance()->SetEffectVolume(config.SFX_VOLUMN);
}

void Initialization::InitToReady() {
  InitFirebase();
  AppEventManager::Instance()->Initialization();
  PushManager::Instance()->Initialization();
}

void Initialization::InitFirebase() {
  // The result arrives through the callback, so InitToReady does not wait for it.
  FirebaseManager::Instance()->CheckAndFixDependenciesAsync(
      BindToOwner(*this, [this](bool success) { OnDependencyChecked(success); }));
}

void Initialization::OnDependencyChecked(bool success) {
  if (!success) {
    PopupManager::Instance()->ShowLocalPopup(kTEXT_NETWORK_ERROR, true, nullptr);
    // Without the logo screen nothing leads to StartGame, so the start-up ends here.
    return;
  }
  FirebaseManager::Instance()->Initialization();
  GameManager::Instance()->Push<UILogo>(Constants::kPREFAB_UI_LOGO,
                                        BindToOwner(*this, [this] { StartGame(); }), nullptr);
}

void Initialization::StartGame() {
  // These services start only after consent is settled and the logo has closed.
  TapjoyManager::Instance()->initialization();
  AdjustManager::Instance()->Initialization();
  FacebookManager::Instance()->Initialization(FacebookSetting::Instance().m_AppID);
  GameManager::Instance()->Push<UITitle>(Constants::kPREFAB_UI_TITLE, nullptr, nullptr);
}
