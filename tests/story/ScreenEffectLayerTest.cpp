/*
 * Drives the screen effect layer with numeric effect codes and checks the state each leaves on the
 * picture, the camera, the particle holders and the animation clips. Each test fills one reused
 * row through Play, advances time with h.Step, or ends the effect early with FinishDirection, then
 * reads the result. Rows follow one another on the same layer, so several tests depend on what the
 * previous row left behind. Steps are a quarter of a second, so four of them cover a duration of
 * 1.
 */
#include <gtest/gtest.h>

#include "story/effect/UIScreenEffect.h"
#include "tests/story/LayerTestKit.h"

namespace storytest {
namespace {

class ScreenEffectLayerTest : public LayerFixture {
 protected:
  void SetUp() override {
    LayerFixture::SetUp();
    // Rows name only fx_flash; the layer finds it under Textures/ScreenEffect.
    AddPicture("Textures/ScreenEffect/fx_flash", 720, 1280, {1, 1, 0.8f, 0.6f});
    effect = OpenLayer<UIScreenEffect>("Prefabs/UI/VisualNovel/UIScreenEffect");
    // A fatal failure in SetUp keeps the test body from running with a null layer.
    ASSERT_NE(effect, nullptr);
  }
  // Sets all four fields on every call, so defaults overwrite the previous row's values. A
  // duration of -1 means the effect runs until it is finished.
  void Play(int32_t code, float duration, float value = 0, const char* image = "fx_flash") {
    row.IMAGE_NAME = image;
    row.EFFECT = static_cast<VNScreenData::kEFFECT>(code);
    row.DURATION = duration;
    row.VALUE = value;
    effect->UpdateUI(row);
  }
  engine::GameObject* Holder(const char* name) { return effect->gameObject().Find(name); }

  UIScreenEffect* effect = nullptr;
  VNScreenData row;
};

TEST_F(ScreenEffectLayerTest, EmptyRowHidesAndAPictureWithoutCodeShowsAtOnce) {
  Play(0, 0, 0, "");
  EXPECT_FALSE(effect->gameObject().ActiveSelf());
  Play(0, 0);
  EXPECT_TRUE(effect->gameObject().ActiveSelf());
  EXPECT_FALSE(effect->EnableDirection());
  EXPECT_EQ(effect->Texture()->MainTexturePicture()->Name(), "fx_flash");
}

TEST_F(ScreenEffectLayerTest, TapsPutEndStatesAndTheCameraComesHome) {
  Play(2, 1);
  effect->FinishDirection();
  EXPECT_EQ(effect->Texture()->Alpha(), 1);
  Play(3, 1);
  effect->FinishDirection();
  EXPECT_EQ(effect->Texture()->Alpha(), 0);
  // Code 14 shares the end checks but is not required to have moved the camera after three frames.
  for (int32_t shaking : {21, 22, 23, 14}) {
    Play(shaking, -1);
    h.Step(3);
    if (shaking != 14) {
      EXPECT_NE(camera->transform().localPosition, engine::Vec3{}) << shaking;
    }
    effect->FinishDirection();
    EXPECT_EQ(camera->transform().localPosition, engine::Vec3{}) << shaking;
    EXPECT_FALSE(effect->EnableDirection());
  }
  Play(5, -1);
  h.Step(10);
  effect->FinishDirection();
  EXPECT_FALSE(effect->Texture()->Enabled());
}

TEST_F(ScreenEffectLayerTest, StrongShakingReachesFurtherThanMedium) {
  float medium = 0, strong = 0;
  // Pairs each code with the variable that collects its largest vertical offset.
  for (auto [code, widest] : {std::pair{22, &medium}, std::pair{23, &strong}}) {
    // The 60 frames below last 15 seconds, so the shaking is still running at every sample.
    Play(code, 20);
    for (int i = 0; i < 60; ++i) {
      h.Step(1);
      *widest = std::max(*widest, std::abs(camera->transform().localPosition.y));
      EXPECT_LE(std::abs(camera->transform().localPosition.x), 15);
    }
  }
  // Medium stays within 70 vertically, while strong must pass 70 at least once and stay within
  // 150. Sideways both keep to 15.
  EXPECT_LE(medium, 70);
  EXPECT_GT(strong, 70);
  EXPECT_LE(strong, 150);
}

TEST_F(ScreenEffectLayerTest, BounceSwellsToOneAndAHalfAndZoomsCarryOver) {
  Play(13, 1);
  // A quarter of the way through the one-second bounce the scale peaks at 1.5; three more frames
  // bring it back to 1.
  h.Step(1);
  EXPECT_FLOAT_EQ(effect->Texture()->transform().localScale.x, 1.5f);
  h.Step(3);
  EXPECT_FLOAT_EQ(effect->Texture()->transform().localScale.x, 1);
  Play(8, 1);
  h.Step(4);
  Play(0, 0);
  EXPECT_FLOAT_EQ(effect->Texture()->transform().localScale.x, 2) << "no reset of the zoom";
  Play(9, 1);
  effect->FinishDirection();
  EXPECT_FLOAT_EQ(effect->Texture()->transform().localScale.x, 1);
}

TEST_F(ScreenEffectLayerTest, RainContinuesOverRowsOfRainAndStopsAfter) {
  for (int i = 0; i < 3; ++i) {
    // Rain needs no picture and does not count as a running direction, even with an endless
    // duration, so it never holds up the story.
    Play(16, -1, 0, "");
    EXPECT_TRUE(Holder("Rain")->ActiveSelf());
    EXPECT_FALSE(effect->EnableDirection());
    h.Step(2);
  }
  Play(24, 2, 0, "");
  EXPECT_FALSE(Holder("Rain")->ActiveSelf());
  EXPECT_TRUE(Holder("Fire")->ActiveSelf());
  // Nine frames are 2.25 seconds, just past the fire's 2.
  h.Step(9);
  EXPECT_FALSE(effect->EnableDirection()) << "after 2 s the fire stops emitting";
  EXPECT_TRUE(Holder("Fire")->ActiveSelf());
  Play(1, 1);
  EXPECT_FALSE(Holder("Fire")->ActiveSelf()) << "a framework code switches the fire off";
}

TEST_F(ScreenEffectLayerTest, FlashOutAndDoorsFinishTheirOwnClip) {
  Play(7, 1);
  EXPECT_TRUE(effect->EnableDirection());
  effect->FinishDirection();
  auto* animation = effect->gameObject().GetComponent<engine::Animation>();
  engine::AnimationState* flash = animation->GetState("FlashOut");
  ASSERT_NE(flash, nullptr);
  // Finishing moves the clip to its last frame instead of stopping it midway.
  EXPECT_FLOAT_EQ(flash->Time(), flash->Length());
  Play(19, 1);
  effect->FinishDirection();
  engine::AnimationState* doors = animation->GetState("OpenBoth");
  EXPECT_FLOAT_EQ(doors->Time(), doors->Length());
  Play(17, 1);
  h.Step(8);
  EXPECT_FALSE(effect->EnableDirection()) << "the door clip plays to its end";
}

TEST_F(ScreenEffectLayerTest, DisappearRightSlidesTheLayerOffAndTheNextRowBringsItBack) {
  Play(25, 1);
  // Four frames complete the one-second slide, leaving the layer 720 units to the right.
  h.Step(4);
  EXPECT_FLOAT_EQ(effect->transform().localPosition.x, 720);
  Play(0, 0);
  EXPECT_FLOAT_EQ(effect->transform().localPosition.x, 0);
}

}  // namespace
}  // namespace storytest
