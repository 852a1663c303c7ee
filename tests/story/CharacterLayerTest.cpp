/*
 * Plays lists of character records on the real character layer and checks each slot's place,
 * colour, depth and composed face. Record() builds one record and Play() hands the list to
 * UpdateUI with the code of the speaker; a slot then runs its direction over the frames, and the
 * layer calls back once for the whole list. Looping tests hide the layer after each case so that
 * the next one starts with fresh slots. Slots follow the order of the records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "story/character/UICharacter.h"
#include "story/character/UICharacterSlot.h"
#include "tests/story/LayerTestKit.h"

namespace storytest {
namespace {

class CharacterLayerTest : public LayerFixture {
 public:
  void SetUp() override {
    LayerFixture::SetUp();
    // Body, faces, eyes and mouths differ in colour, which lets the compositing test tell from a
    // pixel which part it sees.
    for (int code : {2, 3}) {
      const std::string folder = "Textures/Character/Char_" + std::to_string(code) + "/";
      AddPicture(folder + "body_1", 360, 640, {0.2f, 0.5f, 0.3f, 1});
      AddPicture(folder + "face_1", 120, 120, {1, 0.8f, 0.6f, 1});
      AddPicture(folder + "face_2", 120, 120, {0.9f, 0.4f, 0.4f, 1});
      AddPicture(folder + "eyes_1", 80, 20, {0, 0, 0.6f, 1});
      AddPicture(folder + "eyes_2", 80, 20, {0, 0, 0, 1});
      AddPicture(folder + "mouth_1", 40, 10, {0.6f, 0, 0, 1});
      AddPicture(folder + "mouth_2", 40, 20, {0.9f, 0, 0, 1});
    }
    layer = OpenLayer<UICharacter>("Prefabs/UI/VisualNovel/UICharacter");
    ASSERT_NE(layer, nullptr);
  }
  VNCharacterData Record(int32_t code, int32_t effect, float duration,
                         VNCharacterData::kPOSITION position = VNCharacterData::kPOSITION::Center) {
    VNCharacterData data;
    data.CODE = code;
    data.BODY = 1;
    data.FACE = 1;
    data.EFFECT = static_cast<VNCharacterData::kEFFECT>(effect);
    data.POSITION = position;
    data.DURATION = duration;
    return data;
  }
  // The records are moved into a member before the call, so they stay alive while the direction
  // runs, beyond the parameter's own life. With nameCode left at 0, none of the records used here
  // is the speaker.
  void Play(std::vector<VNCharacterData> list, int32_t nameCode = 0) {
    rows = std::move(list);
    layer->UpdateUI(rows, nameCode, [this] { ++ends; });
  }
  // A missing slot throws from at(), and a slot of another type gives null.
  UICharacterSlot* Slot(size_t i = 0) const {
    return dynamic_cast<UICharacterSlot*>(layer->Slots().at(i).Get());
  }

  UICharacter* layer = nullptr;
  std::vector<VNCharacterData> rows;
  int ends = 0;
};

struct TimedCase {
  int32_t code;
  const char* name;
  std::function<float(UICharacterSlot&)> read;
  float start, middle, end;
};

// Duration 1 at a quarter of a second a frame: the first step runs in UpdateUI (t 0.25),
// the direction reaches its end on the third frame and the layer reports it on the fourth.
// The slides run at twice the speed, so they end on the second frame.
TEST_F(CharacterLayerTest, TimedDirectionsInterpolateWithTheClampedRatio) {
  auto alpha = [](UICharacterSlot& s) { return s.Body()->Alpha(); };
  auto scale = [](UICharacterSlot& s) { return s.Body()->transform().localScale.x; };
  // The slides move the slot itself, while fades and zooms are read from the body inside it.
  auto x = [](UICharacterSlot& s) { return s.CacheTransform().localPosition.x; };
  // Half the game screen (720) plus a quarter of the body (360) is 450; disappearing
  // adds the body's x (0), half the device screen and half the body: 540.
  const TimedCase cases[] = {
      {1, "FadeOut", alpha, 0.75f, 0.5f, 0},      {2, "FadeIn", alpha, 0.25f, 0.5f, 1},
      {8, "ZoomIn", scale, 1.125f, 1.25f, 1.5f},  {9, "ZoomOut", scale, 1.375f, 1.25f, 1},
      {17, "AppearLeft", x, -225, 0, 0},          {18, "AppearRight", x, 225, 0, 0},
      {19, "DisappearLeft", x, -270, -540, -540}, {20, "DisappearRight", x, 270, 540, 540},
  };
  // At double speed t is 0.5 after UpdateUI and 1 one frame later. AppearLeft therefore goes from
  // -450 to -225 and then 0, and DisappearLeft from 0 to -270 and then -540.
  for (const TimedCase& c : cases) {
    ends = 0;
    Play({Record(2, c.code, 1)});
    EXPECT_NEAR(c.read(*Slot()), c.start, 1e-3) << c.name;
    EXPECT_TRUE(layer->EnableDirection()) << c.name;
    h.Step(1);
    EXPECT_NEAR(c.read(*Slot()), c.middle, 1e-3) << c.name;
    // Up to four frames, because the slides end sooner than the fades and zooms.
    EXPECT_TRUE(h.StepUntil([&] { return ends == 1; }, 4)) << c.name;
    EXPECT_NEAR(c.read(*Slot()), c.end, 1e-3) << c.name;
    EXPECT_FALSE(layer->EnableDirection()) << c.name;
    layer->Hide();
  }
}

struct TapCase {
  int32_t code;
  float duration;
  std::function<bool(UICharacterSlot&)> endState;
};

TEST_F(CharacterLayerTest, TapPutsEveryCodeInItsEndStateAtOnce) {
  // The fades have to reach the face widget as well as the body, or a face would stay visible
  // without its body. Code 5 must give the body back its plain white colour.
  const TapCase cases[] = {
      {1, 4, [](auto& s) { return s.Body()->Alpha() == 0 && s.FaceWidget()->Alpha() == 0; }},
      {2, 4, [](auto& s) { return s.Body()->Alpha() == 1 && s.FaceWidget()->Alpha() == 1; }},
      {8, 4, [](auto& s) { return s.Body()->transform().localScale.x == 1.5f; }},
      {9, 4, [](auto& s) { return s.Body()->transform().localScale == engine::Vec3::One(); }},
      {5, 4,
       [](auto& s) {
         return s.Body()->GetColor() == engine::Color{1, 1, 1, 1};
       }},
      {17, 4, [](auto& s) { return s.CacheTransform().localPosition.x == 0; }},
      {20, 4, [](auto& s) { return s.CacheTransform().localPosition.x == 540; }},
  };
  for (const TapCase& c : cases) {
    ends = 0;
    // The second record has no direction of its own. It shows that the layer reports one end for
    // the list, not one for each slot.
    Play({Record(2, c.code, c.duration), Record(3, 0, 0)});
    // After this frame 0.5 of the 4 seconds have passed, so the end state can only come from the
    // tap.
    h.Step(1);
    layer->FinishDirection();
    EXPECT_EQ(ends, 1) << c.code;
    EXPECT_FALSE(layer->EnableDirection()) << c.code;
    EXPECT_TRUE(c.endState(*Slot())) << c.code;
    layer->Hide();
  }
}

TEST_F(CharacterLayerTest, InstantCodesAndRowsWithoutDirectionCallBackInsideUpdateUI) {
  // Each record asks for one second, but these codes finish without a frame, as does 99.
  for (int32_t code : {0, 3, 6, 25, 26, 27, 28, 99}) {
    ends = 0;
    Play({Record(2, code, 1)});
    EXPECT_EQ(ends, 1) << code;
    if (code == 3) {
      // The turn stays in place after the callback.
      EXPECT_EQ(Slot()->CacheTransform().localEulerAngles.y, 180);
    }
    if (code == 28) {
      EXPECT_EQ(Slot()->Body()->FinalAlpha(), 0);  // the scale pivot hides it
    }
    layer->Hide();
  }
  ends = 0;
  // An empty list still calls back, so a story waiting for the layer goes on, and the layer's
  // object is switched off.
  Play({});
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(layer->CacheGameObject().ActiveSelf());
}

TEST_F(CharacterLayerTest, NegativeDurationEndsAtOnceAndZeroLastsOneSecond) {
  // The fade in is skipped but its end state is still applied: alpha 1.
  Play({Record(2, 2, -1)});
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Slot()->Body()->Alpha(), 1);
  layer->Hide();
  ends = 0;
  Play({Record(2, 2, 0)});
  // With a duration of 0 the fade runs as if it were 1: t reaches 1 on the third frame and the end
  // is reported on the fourth.
  h.Step(3);
  EXPECT_EQ(ends, 0);
  h.Step(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(CharacterLayerTest, TheSpeakerStandsForwardAndTheOthersAreGrey) {
  Play({Record(2, 0, 0, VNCharacterData::kPOSITION::Left),
        Record(3, 0, 0, VNCharacterData::kPOSITION::Right)},
       3);
  UICharacterSlot* other = Slot(0);
  UICharacterSlot* speaker = Slot(1);
  // The shipped template puts both speaker depths on the layer's panel (10).
  EXPECT_EQ(speaker->Depth(), 14);
  // Measured from the panel's 10, the speaker is 4 above and the other character 1 above, so the
  // speaker is drawn in front where they overlap.
  EXPECT_EQ(other->Depth(), 11);
  EXPECT_FLOAT_EQ(speaker->ScalePivot()->transform().localScale.x, 1.2f);
  EXPECT_FLOAT_EQ(other->ScalePivot()->transform().localScale.x, 1);
  EXPECT_EQ(speaker->Body()->GetColor(), (engine::Color{1, 1, 1, 1}));
  // Only the colour is dimmed, to about 0.54; the scale of the silent character stays at 1.
  EXPECT_NEAR(other->Body()->GetColor().r, 137 / 255.0f, 1e-6);
  EXPECT_TRUE(layer->IsRight(3));
  EXPECT_FALSE(layer->IsRight(2));
  // A code that is not on the layer is not on the right either.
  EXPECT_FALSE(layer->IsRight(7));
}

TEST_F(CharacterLayerTest, TheFaceIsCompositedOncePerChangeFromThePlainBody) {
  Play({Record(2, 0, 0)});
  UICharacterSlot* slot = Slot();
  EXPECT_EQ(slot->CompositeCount(), 1);
  const auto first = slot->Body()->MainTexturePicture();
  // Neither idle frames nor an update with the same face may compose again: the count stays at 1
  // and the picture is the same object.
  for (int i = 0; i < 5; ++i) h.Step(1);
  slot->UpdateFace();
  EXPECT_EQ(slot->CompositeCount(), 1);
  EXPECT_EQ(slot->Body()->MainTexturePicture(), first);
  slot->SetFace(2);
  EXPECT_EQ(slot->CompositeCount(), 2);
  // The new face lands on the plain body: its own colour, with no trace of face 1.
  const engine::Picture& picture = slot->Body()->MainTexturePicture()->GetPicture();
  // This point lies in the face area, where face 2 has green 0.4 and face 1 had 0.8. The corner
  // checked below belongs to the body alone, with green 0.5.
  const engine::Color centre = picture.GetPixel(180, 160);
  EXPECT_NEAR(centre.r, 0.9f, 0.01f);
  EXPECT_NEAR(centre.g, 0.4f, 0.01f);
  EXPECT_NEAR(picture.GetPixel(5, 5).g, 0.5f, 0.01f);
}

TEST_F(CharacterLayerTest, TheMouthMovesOnlyWhileTyping) {
  Play({Record(2, 0, 0)});
  UICharacterSlot* slot = Slot();
  h.Step(1);
  EXPECT_TRUE(slot->MouthRoot()->ActiveSelf());
  EXPECT_FALSE(slot->Clips()->IsPlaying("Mouth"));
  // The eyes start by themselves within a few frames, whereas the mouth is shown but its clip
  // stays still while nothing is typed.
  EXPECT_TRUE(h.StepUntil([&] { return slot->Clips()->IsPlaying("Eyes"); }, 8));
}

}  // namespace
}  // namespace storytest
