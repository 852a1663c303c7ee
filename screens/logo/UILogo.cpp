/*
 * Shows the logo texture for the current language, starts the title music at the saved volume and
 * pops itself when the logo clip reports its end. The same class carries out the restart work for
 * a language change and a log-out. Both go through UIClear, which tears down story, schedule and
 * screens; a language change then rebuilds pools, texts and the story player on the emptied state.
 */
#include "screens/logo/UILogo.h"

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/popup/UIPopUp.h"
#include "framework/resources/ResourceManager.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextManager.h"
#include "framework/widgets/UIToast.h"
#include "net/log/ActiveUserLogManager.h"
#include "screens/common/LanguagePath.h"
#include "screens/common/UINetworkProgress.h"
#include "screens/common/UITouchEffect.h"
#include "screens/schedule/ScheduleManager.h"
#include "screens/title/UITitle.h"
#include "story/manager/StoryManager.h"
#include "ui/UITexture.h"

using namespace Quillmark;

namespace {

constexpr int kPOOL_SIZE = 1;

}  // namespace

void UILogo::VisitFields(engine::FieldVisitor& visitor) {
  SLayer::VisitFields(visitor);
  visitor.Field("m_TextureOfLogo", m_TextureOfLogo);
  visitor.Field("kSTRING_SERVER_DIRECTORY", kSTRING_SERVER_DIRECTORY);
  visitor.Field("kSTRING_LOCAL_DIRECTORY", kSTRING_LOCAL_DIRECTORY);
  visitor.Field("kGAME_LOGO_PATH", kGAME_LOGO_PATH);
}

bool UILogo::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "EndAnimation") return false;
  EndAnimation();
  return true;
}

void UILogo::Initialization() {
  SLayer::Initialization();
  if (ui::UITexture* logo = m_TextureOfLogo.Get()) {
    logo->SetMainTexture(
        ResourceManager::Instance()->LoadResource<engine::Texture>(LanguagePath(kGAME_LOGO_PATH)));
    // Must follow SetMainTexture, because the widget takes its size from the texture it holds.
    logo->MakePixelPerfect();
  }
  const ::ConfigData& config = DataManager::Instance()->ConfigData();
  SoundManager* sound = SoundManager::Instance();
  // Both volumes are set before the title music is requested, so it does not start at an older
  // level.
  sound->SetBGMVolume(config.BGM_VOLUMN);
  sound->SetEffectVolume(config.SFX_VOLUMN);
  sound->CheckPlayBGM(kSOUND::TITLE);
}

void UILogo::EndAnimation() {
  GameManager::Instance()->Pop(this);
}

void UILogo::UIClear() {
  // Disposed, not just closed: the next Initialization makes a fresh player with new layers.
  if (StoryManager::HasInstance()) StoryManager::Instance()->DisposeObject();
  // HasInstance keeps the clean-up from creating a manager just to empty it.
  if (ScheduleManager::HasInstance()) ScheduleManager::Instance()->Clear();
  GameManager::Instance()->PopAllExcept(
      {typeid(UILogo), typeid(UITitle), typeid(UINetworkProgress)});
}

// The order matters: screens close before the pools are cleared, and the texts of the new language
// are loaded before the story manager is initialised again. Touch effect, toast and popup pools
// are made anew because Clear drops them too.
void UILogo::ChangeLanguage() {
  UIClear();
  PoolManager* pools = PoolManager::Instance();
  pools->Clear();
  pools->Create<UITouchEffect>(Constants::kPREFAB_UI_COMMON_TOUCH_EFFECT, kPOOL_SIZE);
  pools->Create<UIToast>(Constants::kPREFAB_UI_COMMON_TOAST, kPOOL_SIZE);
  pools->Create<UIPopUp>(Constants::kPREFAB_UI_COMMON_POPUP, kPOOL_SIZE);
  TextManager* texts = TextManager::Instance();
  texts->LoadLocalTextFile(kSTRING_LOCAL_DIRECTORY, true);
  texts->LoadBundleTextFile(kBUNDLE::Scripts, kSTRING_SERVER_DIRECTORY, ".json", true);
  StoryManager::Instance()->Initialization(true);
}

void UILogo::LogOut() {
  if (ActiveUserLogManager::HasInstance()) ActiveUserLogManager::Instance()->DisposeObject();
  UIClear();
}
