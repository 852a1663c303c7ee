/*
 * Swaps the fake layers of the story fixture for ones opened from the game's templates and points
 * the story's links at them. Set-up also changes process-wide resource settings, which TearDown
 * puts back before the base fixture is taken down.
 */
#include "tests/story/GameLayersFixture.h"

#include "app/Constants.h"
#include "engine/resources/Resources.h"
#include "story/background/UIBackground.h"
#include "story/character/UICharacter.h"
#include "story/effect/UIScreenEffect.h"
#include "story/illust/UIIllust.h"
#include "story/layers/VNTools.h"
#include "tests/story/StoryCapture.h"
#include "ui/UICamera.h"

namespace storytest {

void GameLayersFixture::SetUp() {
  StoryFixture::SetUp();
  OpenCaptureDisplay();
  Quillmark::VNTools::SetResourcePath(Quillmark::VNTools::kRESOURCE_PATH::ResourcesFolder);
  m_Art = std::make_shared<engine::ResourceFolder>(std::string(QM_SOURCE_DIR) + "/assets/Bundles");
  // The art source is registered before the templates below are opened.
  engine::Resources::Shared().AddSource(m_Art);
  engine::GameObject* cameraObject = h.scene().CreateObject("MainCamera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<ui::UICamera>();
  for (engine::GameObject* fake :
       {&background->gameObject(), &character->gameObject(), &illust->gameObject(),
        &screen->gameObject(), &script->gameObject()}) {
    // The fakes stay in the scene but inactive. The fixture's own members still point at them, so
    // tests reach the real layers through the story's links.
    fake->SetActive(false);
  }
  auto& links = story->LayerLinks();
  links.m_Background = OpenLayer<UIBackground>(Constants::kPREFAB_UI_VN_BG);
  links.m_Character = OpenLayer<UICharacter>(Constants::kPREFAB_UI_VN_CHARACTER);
  links.m_Illust = OpenLayer<UIIllust>(Constants::kPREFAB_UI_VN_ILLUST);
  links.m_ScreenEffect = OpenLayer<UIScreenEffect>(Constants::kPREFAB_UI_VN_SCREEN_EFFECT);
  links.m_Script = OpenLayer<UIScript>(Constants::kPREFAB_UI_VN_SCRIPT);
}

void GameLayersFixture::TearDown() {
  // The cache is cleared once the source is gone, so pictures loaded here do not carry over into
  // the next test.
  engine::Resources::Shared().RemoveSource(m_Art.get());
  engine::Resources::Shared().ClearCache();
  Quillmark::VNTools::SetResourcePath(Quillmark::VNTools::kRESOURCE_PATH::AseetBundle);
  StoryFixture::TearDown();
}

engine::Picture GameLayersFixture::Capture(const std::string& name) {
  return SaveStoryCapture(h.scene(), name);
}

}  // namespace storytest
