/*
 * Checks how an alpha fade moves a sprite as time passes. Each test builds one object from an
 * inline template through MakeTween, advances the harness with RunFor and then reads the sprite's
 * alpha and the tween's enabled flag. MakeTween has to come first, since the fixture's sprite and
 * tween pointers are null until it fills them.
 */
#include "framework/widgets/UITweenAlpha.h"

#include <gtest/gtest.h>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Templates.h"
#include "framework/widgets/RegisterFrameworkWidgets.h"
#include "tests/support/Harness.h"
#include "ui/UISprite.h"

namespace {

using Quillmark::UITweenAlpha;

// A tween over a sprite, configured like a template would, stepped by quarter seconds.
class TweenAlphaTest : public ::testing::Test {
 protected:
  UITweenAlpha* MakeTween(UITweenAlpha::kTYPE type, float startDelay = 0) {
    // The template names its components by type string, so both types are registered before it is
    // instantiated.
    engine::ComponentRegistry::Instance().Add<ui::UISprite>("UISprite");
    Quillmark::RegisterFrameworkWidgets();
    // From 0 to 1 in one second, the alpha equals the seconds faded: 0.25 s gives 0.25.
    const engine::Json faded = {{"name", "Faded"},
                                {"components",
                                 {{{"type", "UISprite"}},
                                  {{"type", "UITweenAlpha"},
                                   {"fields",
                                    {{"m_From", 0},
                                     {"m_To", 1},
                                     {"m_During", 1},
                                     {"m_StartDelay", startDelay},
                                     {"m_Type", static_cast<int>(type)},
                                     {"m_Widget", ""}}}}}}};
    engine::GameObject* object = engine::Templates::InstantiateJson(faded, nullptr);
    sprite = object->GetComponent<ui::UISprite>();
    tween = object->GetComponent<UITweenAlpha>();
    return tween;
  }

  test::Harness harness;
  ui::UISprite* sprite = nullptr;
  UITweenAlpha* tween = nullptr;
};

TEST_F(TweenAlphaTest, PingPongRunsThereAndBack) {
  MakeTween(UITweenAlpha::kTYPE::PingPong);
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0.5f);
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0.5f);
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f);
}

TEST_F(TweenAlphaTest, OnceEndsAtTargetAndDisablesItself) {
  MakeTween(UITweenAlpha::kTYPE::Once);
  harness.RunFor(0.75);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0.75f);
  EXPECT_TRUE(tween->Enabled());
  // 0.75 + 0.5 s overshoots the one-second fade, so the alpha must stop at 1 and not reach 1.25.
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);
  EXPECT_FALSE(tween->Enabled());
}

TEST_F(TweenAlphaTest, LoopStartsOverFromTheBeginning) {
  MakeTween(UITweenAlpha::kTYPE::Loop);
  harness.RunFor(1.0);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);
  harness.RunFor(0.25);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0.25f);
}

TEST_F(TweenAlphaTest, ResetToPlayWaitsForTheStartDelay) {
  MakeTween(UITweenAlpha::kTYPE::Once, 0.5f);
  // 0.3 is neither end of the fade, so a tween that wrote during the delay would show.
  sprite->SetAlpha(0.3f);
  tween->ResetToPlay();
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0.3f) << "still inside the delay";
  // At 0.75 s the delay is over by 0.25 s, yet that excess is not counted into the fade: this step
  // shows 0, and the next 0.5 s give 0.5.
  harness.RunFor(0.25);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f) << "the delay ended: the fade starts from m_From";
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0.5f);
}

}  // namespace
