#include "tests/story/GameLayersFixture.h"

#include <filesystem>

#include "app/Constants.h"
#include "engine/render/Display.h"
#include "engine/resources/Resources.h"
#include "story/background/UIBackground.h"
#include "story/character/UICharacter.h"
#include "story/effect/UIScreenEffect.h"
#include "story/illust/UIIllust.h"
#include "story/layers/VNTools.h"
#include "ui/UICamera.h"
#include "ui/UiDrawing.h"

namespace storytest {
namespace {

engine::Display& CaptureDisplay() {
  static engine::Display display({.title = "story capture", .headless = true});
  return display;
}

template <typename L>
L* Open(std::string_view path) {
  engine::GameObject* object = engine::Templates::Instantiate(std::string(path), nullptr);
  L* layer = object->GetComponent<L>();
  layer->Initialization();
  layer->Hide();
  return layer;
}

}  // namespace

void GameLayersFixture::SetUp() {
  StoryFixture::SetUp();
  CaptureDisplay();
  Quillmark::VNTools::SetResourcePath(Quillmark::VNTools::kRESOURCE_PATH::ResourcesFolder);
  m_Art = std::make_shared<engine::ResourceFolder>(std::string(QM_SOURCE_DIR) + "/assets/Bundles");
  engine::Resources::Shared().AddSource(m_Art);
  engine::GameObject* cameraObject = h.scene().CreateObject("MainCamera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<ui::UICamera>();
  for (engine::GameObject* fake :
       {&background->gameObject(), &character->gameObject(), &illust->gameObject(),
        &screen->gameObject(), &script->gameObject()}) {
    fake->SetActive(false);
  }
  auto& links = story->LayerLinks();
  links.m_Background = Open<UIBackground>(Constants::kPREFAB_UI_VN_BG);
  links.m_Character = Open<UICharacter>(Constants::kPREFAB_UI_VN_CHARACTER);
  links.m_Illust = Open<UIIllust>(Constants::kPREFAB_UI_VN_ILLUST);
  links.m_ScreenEffect = Open<UIScreenEffect>(Constants::kPREFAB_UI_VN_SCREEN_EFFECT);
  links.m_Script = Open<UIScript>(Constants::kPREFAB_UI_VN_SCRIPT);
}

void GameLayersFixture::TearDown() {
  engine::Resources::Shared().RemoveSource(m_Art.get());
  engine::Resources::Shared().ClearCache();
  Quillmark::VNTools::SetResourcePath(Quillmark::VNTools::kRESOURCE_PATH::AseetBundle);
  StoryFixture::TearDown();
}

engine::Picture GameLayersFixture::Capture(const std::string& name) {
  engine::DrawList list;
  ui::SubmitWidgets(h.scene(), list);
  list.Sort();
  CaptureDisplay().GetRenderer().Draw(list);
  std::filesystem::create_directories("story_captures");
  engine::Picture frame = CaptureDisplay().GetRenderer().Capture();
  EXPECT_TRUE(frame.SavePng("story_captures/" + name));
  return frame;
}

}  // namespace storytest
