/*
 * Checks tweens of scale, alpha, position and colour by stepping the harness with chosen frame
 * lengths and comparing the object's value after each step. The frame lengths are simple fractions
 * of the durations, so each expected value follows from elapsed time, easing and style.
 */
#include "engine/core/Transform.h"
#include "tests/ui/UiFixture.h"
#include "ui/Tweens.h"

namespace test {
namespace {

using TweenTest = UiTest;

TEST_F(TweenTest, ScaleEaseInOutEndpointsAndMidpoint) {
  engine::GameObject* object = Make("Button");
  auto* tween = ui::TweenScale::Begin(*object, 1.0f, {0.5f, 0.5f, 1});
  tween->SetEasing(ui::Easing::EaseInOut);
  int finished = 0;
  auto connection = tween->OnFinished().Subscribe([&] { ++finished; });
  EXPECT_EQ(object->transform().localScale, (engine::Vec3{1, 1, 1}));

  m_Harness.Step(1, 0.25f);
  // Eased progress at a quarter of the time is (1 - cos 45°) / 2, about 0.146, so the scale is
  // about 0.927 instead of the linear 0.875.
  const float quarter = (1 - std::cos(0.25f * std::numbers::pi_v<float>)) / 2;
  EXPECT_NEAR(object->transform().localScale.x, 1 - 0.5f * quarter, 1e-5f);
  m_Harness.Step(1, 0.25f);
  EXPECT_NEAR(object->transform().localScale.x, 0.75f, 1e-5f);
  m_Harness.Step(2, 0.25f);
  EXPECT_EQ(object->transform().localScale, (engine::Vec3{0.5f, 0.5f, 1}));
  EXPECT_FALSE(tween->Enabled());
  // Exactly one call shows that the end is reported once.
  EXPECT_EQ(finished, 1);

  // Settable value: a disabled tween leaves what is set alone.
  tween->SetValue({1, 1, 1});
  m_Harness.Step();
  EXPECT_EQ(object->transform().localScale, (engine::Vec3{1, 1, 1}));
}

TEST_F(TweenTest, LongFrameCarriesLeftoverTime) {
  engine::GameObject* object = Make("Fade");
  auto* widget = object->AddComponent<ui::UISprite>();
  auto* tween = ui::TweenAlpha::Begin(*object, 1.0f, 0.0f);
  m_Harness.Step(1, 1.25f);
  EXPECT_FLOAT_EQ(widget->Alpha(), 0);
  EXPECT_FLOAT_EQ(tween->LeftoverTime(), 0.25f);

  // Looping: 0.25 past the end continues at 0.25 instead of restarting at 0.
  tween->SetStyle(ui::UITweener::Style::Loop);
  // The first run left the alpha at 0, so both ends are set again before the rewind.
  tween->SetFrom(1);
  tween->SetTo(0);
  tween->ResetToBeginning();
  tween->Play();
  m_Harness.Step(1, 1.25f);
  EXPECT_FLOAT_EQ(widget->Alpha(), 0.75f);
}

TEST_F(TweenTest, PingPongDelayPositionAndColour) {
  engine::GameObject* object = Make("Move");
  auto* sprite = object->AddComponent<ui::UISprite>();
  auto* move = ui::TweenPosition::Begin(*object, 1.0f, {100, 0, 0});
  move->SetStyle(ui::UITweener::Style::PingPong);
  move->SetDelay(0.5f);
  move->ResetToBeginning();
  m_Harness.Step(1, 0.5f);
  EXPECT_FLOAT_EQ(object->transform().localPosition.x, 0);
  m_Harness.Step(1, 0.5f);
  EXPECT_FLOAT_EQ(object->transform().localPosition.x, 50);
  // The first step reaches 100 and the second returns to 50.
  m_Harness.Step(2, 0.5f);  // to the end and half way back
  EXPECT_FLOAT_EQ(object->transform().localPosition.x, 50);
  // Position 50 occurs on the way out too; only the direction tells the two apart.
  EXPECT_FALSE(move->Forward());

  ui::TweenColor::Begin(*object, 0.5f, engine::Color{0, 0, 0, 1});
  m_Harness.Step(1, 0.25f);
  EXPECT_EQ(sprite->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));

  // A zero duration applies the target within Begin, so no step is needed before the check.
  ui::TweenColor::Begin(*object, 0, engine::Color{1, 0, 0, 1});
  EXPECT_EQ(sprite->GetColor(), (engine::Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace test
