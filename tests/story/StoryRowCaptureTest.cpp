// A story row with a background, two characters, an illustration and a screen effect,
// played through the game's layer templates from the committed story pictures and drawn
// into story_captures/ of the test folder for a person to look at. The checks keep each
// picture where its layer puts it.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/Constants.h"
#include "engine/render/Display.h"
#include "engine/resources/ResourceFolder.h"
#include "engine/resources/Resources.h"
#include "story/background/UIBackground.h"
#include "story/character/UICharacter.h"
#include "story/effect/UIScreenEffect.h"
#include "story/illust/UIIllust.h"
#include "story/layers/VNTools.h"
#include "tests/story/StoryTestKit.h"
#include "ui/UICamera.h"
#include "ui/UITexture.h"
#include "ui/UiDrawing.h"

namespace storytest {
namespace {

constexpr const char* kROW = R"([
  {"INDEX": 1,
   "BG": {"IMAGE_NAME": "bg_ruined_city", "EFFECT": 0},
   "CHARACTER": [{"CODE": 2, "BODY": 1, "FACE": 16, "POSITION": 1},
                 {"CODE": 3, "BODY": 1, "FACE": 0, "POSITION": 2}],
   "ILLUST": {"TYPE": 0, "IMAGE_NAME": "Crop_illust_radio", "EFFECT": 0, "POS_X": 0, "POS_Y": 420},
   "SCREEN_EFFECT": {"IMAGE_NAME": "se_red", "EFFECT": 0},
   "SCRIPT": {"ENGLISH": "Two survivors listen to the old radio.", "TYPE": 1},
   "ESCAPE": 1}])";

struct Box {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  float CentreX() const { return (left + right) / 2; }
  float CentreY() const { return (bottom + top) / 2; }
};

// The screen box of the shown pictures under a layer.
Box PicturesOf(engine::GameObject& object, Box box = {}) {
  if (!object.ActiveSelf()) return box;
  for (ui::UITexture* texture : object.GetComponents<ui::UITexture>()) {
    if (!texture->MainTexturePicture()) continue;
    for (engine::Vec2 corner : texture->WorldCorners()) {
      box.left = std::min(box.left, corner.x);
      box.right = std::max(box.right, corner.x);
      box.bottom = std::min(box.bottom, corner.y);
      box.top = std::max(box.top, corner.y);
    }
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) box = PicturesOf(*object.GetChild(i), box);
  return box;
}

engine::Display& CaptureDisplay() {
  static engine::Display display({.title = "story row capture", .headless = true});
  return display;
}

class StoryRowCaptureTest : public StoryFixture {
 protected:
  void SetUp() override {
    StoryFixture::SetUp();
    CaptureDisplay();
    Quillmark::VNTools::SetResourcePath(Quillmark::VNTools::kRESOURCE_PATH::ResourcesFolder);
    art = std::make_shared<engine::ResourceFolder>(std::string(QM_SOURCE_DIR) + "/assets/Bundles");
    engine::Resources::Shared().AddSource(art);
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
  void TearDown() override {
    engine::Resources::Shared().RemoveSource(art.get());
    engine::Resources::Shared().ClearCache();
    Quillmark::VNTools::SetResourcePath(Quillmark::VNTools::kRESOURCE_PATH::AseetBundle);
    StoryFixture::TearDown();
  }
  template <typename L>
  L* Open(std::string_view path) {
    engine::GameObject* object = engine::Templates::Instantiate(std::string(path), nullptr);
    L* layer = object->GetComponent<L>();
    layer->Initialization();
    layer->Hide();
    return layer;
  }
  void Capture(const std::string& name) {
    engine::DrawList list;
    ui::SubmitWidgets(h.scene(), list);
    list.Sort();
    CaptureDisplay().GetRenderer().Draw(list);
    std::filesystem::create_directories("story_captures");
    EXPECT_TRUE(CaptureDisplay().GetRenderer().Capture().SavePng("story_captures/" + name));
  }

  std::shared_ptr<engine::ResourceFolder> art;
};

TEST_F(StoryRowCaptureTest, BackgroundCharactersIllustrationAndEffectSitWhereTheirLayersPutThem) {
  Load(kROW);
  ASSERT_TRUE(story->Play(Quillmark::VNScriptInterpreter::kSCRIPT_TYPE::Script));
  TypeOut();
  Capture("row_with_every_layer.png");

  auto& links = story->LayerLinks();
  const Box scenery = PicturesOf(links.m_Background->gameObject());
  EXPECT_NEAR(scenery.CentreX(), 0, 1);
  EXPECT_NEAR(scenery.CentreY(), 0, 1);
  EXPECT_GE(scenery.right - scenery.left, 719);
  EXPECT_GE(scenery.top - scenery.bottom, 1279);

  const Box effect = PicturesOf(links.m_ScreenEffect->gameObject());
  EXPECT_GE(effect.right - effect.left, 719);
  EXPECT_GE(effect.top - effect.bottom, 1279);

  const Box picture = PicturesOf(links.m_Illust->gameObject());
  EXPECT_NEAR(picture.CentreX(), 0, 1);
  EXPECT_NEAR(picture.CentreY(), 420, 1);

  Quillmark::UIBaseCharacter* characters = links.m_Character.Get();
  ASSERT_NE(characters, nullptr);
  ASSERT_EQ(characters->Slots().size(), 2u);
  const Box left = PicturesOf(characters->Slots()[0]->gameObject());
  const Box right = PicturesOf(characters->Slots()[1]->gameObject());
  EXPECT_LT(left.CentreX(), 0);
  EXPECT_GT(right.CentreX(), 0);
  EXPECT_LT(left.bottom, 0);  // standing from the lower half
}

}  // namespace
}  // namespace storytest
