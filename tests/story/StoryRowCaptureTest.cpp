// Story rows played through the game's layer templates from the committed story pictures
// and drawn into story_captures/ of the test folder for a person to look at. The checks
// keep each picture where its layer puts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Constants.h"
#include "story/character/UICharacterSlot.h"
#include "tests/story/GameLayersFixture.h"
#include "ui/UISprite.h"
#include "ui/UITexture.h"

namespace storytest {
namespace {

// One row that fills the picture layers and the talk box together, so a single capture shows how
// they overlap. The illustration's POS_X 0 and POS_Y 420 come back in the test as the expected
// centre of its box; change both together.
constexpr const char* kROW = R"([
  {"INDEX": 1,
   "BG": {"IMAGE_NAME": "bg_ruined_city", "EFFECT": 0},
   "CHARACTER": [{"CODE": 2, "BODY": 1, "FACE": 16, "POSITION": 1},
                 {"CODE": 3, "BODY": 1, "FACE": 0, "POSITION": 2}],
   "ILLUST": {"TYPE": 0, "IMAGE_NAME": "Crop_illust_radio", "EFFECT": 0, "POS_X": 0, "POS_Y": 420},
   "SCREEN_EFFECT": {"IMAGE_NAME": "se_red", "EFFECT": 0},
   "SCRIPT": {"ENGLISH": "Two survivors listen to the old radio.", "TYPE": 1},
   "ESCAPE": 1}])";

// Two characters with emotion marks, then the same two without.
constexpr const char* kEMOTION_ROWS = R"([
  {"INDEX": 1,
   "BG": {"IMAGE_NAME": "bg_ruined_city", "EFFECT": 0},
   "CHARACTER": [{"CODE": 2, "BODY": 1, "FACE": 16, "EMOTION": 3, "POSITION": 1},
                 {"CODE": 3, "BODY": 1, "FACE": 0, "EMOTION": 2, "POSITION": 2}],
   "SCRIPT": {"ENGLISH": "One of them is smitten, the other is fuming.", "TYPE": 1}},
  {"INDEX": 2,
   "CHARACTER": [{"CODE": 2, "BODY": 1, "FACE": 16, "POSITION": 1},
                 {"CODE": 3, "BODY": 1, "FACE": 0, "POSITION": 2}],
   "SCRIPT": {"ENGLISH": "Both calm down.", "TYPE": 1},
   "ESCAPE": 1}])";

// Scenery and two characters, plain and then with the background blurred and the left
// character in hologram.
constexpr const char* kSCENERY_ROW = R"([
  {"INDEX": 1,
   "BG": {"IMAGE_NAME": "bg_ruined_city", "EFFECT": 0},
   "CHARACTER": [{"CODE": 2, "BODY": 1, "FACE": 16, "POSITION": 1},
                 {"CODE": 3, "BODY": 1, "FACE": 0, "POSITION": 2}],
   "SCRIPT": {"ENGLISH": "The city wavers; one of them is only a projection.", "TYPE": 1},
   "ESCAPE": 1}])";
// Differs from kSCENERY_ROW only in the EFFECT and DURATION of the background and the first
// character. The test compares pixels of the two captures, so text, bodies and positions have to
// stay equal in both rows.
constexpr const char* kEFFECTS_ROW = R"([
  {"INDEX": 1,
   "BG": {"IMAGE_NAME": "bg_ruined_city", "EFFECT": 25, "DURATION": -1},
   "CHARACTER": [{"CODE": 2, "BODY": 1, "FACE": 16, "POSITION": 1, "EFFECT": 27, "DURATION": 0},
                 {"CODE": 3, "BODY": 1, "FACE": 0, "POSITION": 2}],
   "SCRIPT": {"ENGLISH": "The city wavers; one of them is only a projection.", "TYPE": 1},
   "ESCAPE": 1}])";

// The atlas test counts from 1 up to and including this number, so 5 covers the names emotion1_1
// to emotion5_2.
constexpr int kEMOTION_MARKS = 5;  // drawn in the emotion atlas

// Starts inside out, so the first corner replaces all four edges. A box that met no picture has a
// width of -2e9 and fails a size check, but its centre is (1e9 - 1e9) / 2 = 0. A centre expected
// at 0 therefore proves something only together with a size check.
struct Box {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  float CentreX() const { return (left + right) / 2; }
  float CentreY() const { return (bottom + top) / 2; }
};

// The screen box of the shown pictures under a layer.
Box PicturesOf(engine::GameObject& object, Box box = {}) {
  // An inactive object ends the walk for its whole subtree and hands back the box as it came in.
  // Only the object's own flag is read, so a hidden parent above the starting object goes
  // unnoticed.
  if (!object.ActiveSelf()) return box;
  for (ui::UITexture* texture : object.GetComponents<ui::UITexture>()) {
    // A texture without a picture still has corners and would widen the box with something nobody
    // sees.
    if (!texture->MainTexturePicture()) continue;
    for (engine::Vec2 corner : texture->WorldCorners()) {
      box.left = std::min(box.left, corner.x);
      box.right = std::max(box.right, corner.x);
      box.bottom = std::min(box.bottom, corner.y);
      box.top = std::max(box.top, corner.y);
    }
  }
  // The box travels down into each child and back, so it grows over the whole tree; the empty
  // default serves only the outermost call.
  for (size_t i = 0; i < object.ChildCount(); ++i) box = PicturesOf(*object.GetChild(i), box);
  return box;
}

class StoryRowCaptureTest : public GameLayersFixture {
 protected:
  // The cast is needed to reach EmotionsRoot and gives null for a slot of another class.
  UICharacterSlot* Slot(size_t i) {
    return dynamic_cast<UICharacterSlot*>(story->LayerLinks().m_Character->Slots().at(i).Get());
  }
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
  // The screen is 720 by 1280 units with its origin in the centre; one unit is left for rounding.
  // The size checks also catch an empty box, whose centre would pass as 0.
  EXPECT_GE(scenery.right - scenery.left, 719);
  EXPECT_GE(scenery.top - scenery.bottom, 1279);

  const Box effect = PicturesOf(links.m_ScreenEffect->gameObject());
  EXPECT_GE(effect.right - effect.left, 719);
  EXPECT_GE(effect.top - effect.bottom, 1279);

  const Box picture = PicturesOf(links.m_Illust->gameObject());
  EXPECT_NEAR(picture.CentreX(), 0, 1);
  EXPECT_NEAR(picture.CentreY(), 420, 1);

  // The fatal checks end the test before a null layer or a short slot list is used below.
  Quillmark::UIBaseCharacter* characters = links.m_Character.Get();
  ASSERT_NE(characters, nullptr);
  ASSERT_EQ(characters->Slots().size(), 2u);
  const Box left = PicturesOf(characters->Slots()[0]->gameObject());
  const Box right = PicturesOf(characters->Slots()[1]->gameObject());
  // Slot 0 holds the character of POSITION 1 and slot 1 that of POSITION 2, left and right of the
  // centre line x = 0.
  EXPECT_LT(left.CentreX(), 0);
  EXPECT_GT(right.CentreX(), 0);
  EXPECT_LT(left.bottom, 0);  // standing from the lower half
}

TEST_F(StoryRowCaptureTest, BlurredBackgroundAndHologramCharacterShowTheirEffects) {
  Load(kSCENERY_ROW);
  ASSERT_TRUE(story->Play(Quillmark::VNScriptInterpreter::kSCRIPT_TYPE::Script));
  TypeOut();
  const engine::Picture plain = Capture("row_plain.png");
  // Measured once, in the plain scene, and used for both captures, which works because both rows
  // put this character in the same place.
  const Box figure = PicturesOf(Slot(0)->gameObject());

  Load(kEFFECTS_ROW);
  ASSERT_TRUE(story->Play(Quillmark::VNScriptInterpreter::kSCRIPT_TYPE::Script));
  TypeOut();
  const engine::Picture effects = Capture("row_blur_and_hologram.png");

  // Screen pixels of the figure's middle, world y up from the screen's centre.
  const int x = static_cast<int>(figure.CentreX()) + 360;
  // Picture rows count downwards from the top edge: a world point (-180, 100) is pixel (180, 540).
  const int y = 640 - static_cast<int>(figure.CentreY());
  const engine::Color before = plain.GetPixel(x, y), after = effects.GetPixel(x, y);
  // Blue minus red is compared instead of blue alone, because a pixel that merely gets brighter as
  // grey keeps the difference at 0.
  EXPECT_GT(after.b - after.r, before.b - before.r + 0.1f);  // turned towards cyan

  // The blur softens the scenery: its edges are spread over several small steps, so the
  // squared steps between neighbouring pixels above the figures add up to less.
  auto roughness = [](const engine::Picture& frame) {
    // Squaring is what tells a hard edge from a soft one: a jump of 1 in one step adds 1, the same
    // jump in four steps of 0.25 adds only 4 * 0.0625 = 0.25. The plain sum of the steps would be
    // 1 in both cases.
    float sum = 0;
    for (int py = 20; py < 200; ++py)
      for (int px = 20; px < 700; ++px)
        sum += std::pow(frame.GetPixel(px + 1, py).r - frame.GetPixel(px, py).r, 2.0f);
    return sum;
  };
  // The limit is relative to the plain capture, so it doesn't depend on how much contrast the
  // scenery has.
  EXPECT_LT(roughness(effects), 0.8f * roughness(plain));
}

TEST_F(StoryRowCaptureTest, CharactersShowTheEmotionMarksTheirRowAsksFor) {
  Load(kEMOTION_ROWS);
  ASSERT_TRUE(story->Play(Quillmark::VNScriptInterpreter::kSCRIPT_TYPE::Script));
  TypeOut();
  Capture("row_with_emotion_marks.png");

  // The numbers repeat the EMOTION values of the first row of kEMOTION_ROWS, 3 on the left and 2
  // on the right.
  for (const auto& [slot, emotion] : {std::pair{Slot(0), 3}, std::pair{Slot(1), 2}}) {
    ASSERT_NE(slot, nullptr);
    engine::GameObject* holder = slot->EmotionsRoot();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->ActiveInHierarchy()) << "emotion " << emotion;
    const auto marks = holder->GetComponentsInChildren<ui::UISprite>(true);
    ASSERT_EQ(marks.size(), 2u);
    for (size_t k = 0; k < marks.size(); ++k) {
      EXPECT_EQ(marks[k]->SpriteName(),
                "emotion" + std::to_string(emotion) + "_" + std::to_string(k + 1));
      // The name alone can be set to anything; a current sprite shows that the atlas really has
      // one under it.
      EXPECT_NE(marks[k]->CurrentSprite(), nullptr) << marks[k]->SpriteName() << " is drawn";
    }
  }
  // The mark sits beside the head, above the body's middle.
  const Box figure = PicturesOf(Slot(0)->gameObject());
  // PicturesOf measures textures, not sprites, so the mark doesn't shift the middle it is compared
  // with.
  const auto* mark = Slot(0)->EmotionsRoot()->GetComponentsInChildren<ui::UISprite>(true)[0];
  EXPECT_GT(mark->transform().Position().y, figure.CentreY());

  Tap();
  TypeOut();
  // Fatal, since hidden marks say something about the second row only once the story has reached
  // it.
  ASSERT_EQ(story->GetCurrentIndex(), 2);
  // The second row names no EMOTION, so the marks left from the first have to be switched off.
  // ActiveSelf reads the holder's own flag, so a hidden parent can't make this pass.
  EXPECT_FALSE(Slot(0)->EmotionsRoot()->ActiveSelf());
  EXPECT_FALSE(Slot(1)->EmotionsRoot()->ActiveSelf());
}

// Works on a bare character template without a story, because the rows above ask only for marks 2
// and 3. Five marks of two sprites each make ten names to look up.
TEST_F(StoryRowCaptureTest, TheEmotionAtlasDrawsEachSpriteOfEveryMark) {
  engine::GameObject* slot =
      engine::Templates::Instantiate(Constants::kPREFAB_UI_VN_CHARACTER, nullptr);
  ASSERT_NE(slot, nullptr);
  const auto marks = slot->GetComponentsInChildren<ui::UISprite>(true);
  ASSERT_EQ(marks.size(), 2u);
  for (int emotion = 1; emotion <= kEMOTION_MARKS; ++emotion) {
    for (size_t k = 0; k < marks.size(); ++k) {
      marks[k]->SetSpriteName("emotion" + std::to_string(emotion) + "_" + std::to_string(k + 1));
      EXPECT_NE(marks[k]->CurrentSprite(), nullptr) << marks[k]->SpriteName();
    }
  }
}

}  // namespace
}  // namespace storytest
