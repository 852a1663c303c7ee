/*
 * Checks the timed fade overlay, opened directly with OpenFade and through story notices. Time
 * moves by harness steps of a quarter second, so alpha and the closing frame can be predicted.
 * Follow-up callbacks count their own runs, which shows when closing runs them and that it happens
 * once.
 */
#include "screens/common/UIFade.h"

#include <gtest/gtest.h>

#include "app/Constants.h"
#include "screens/common/StoryFade.h"
#include "story/manager/StoryManager.h"
#include "tests/screens/common/HudFixture.h"

namespace {

using Quillmark::GameManager;
class UIFadeTest : public test::HudTest {};

constexpr float kSTEP = 0.25f;  // a quarter second: every duration here is a whole count

TEST_F(UIFadeTest, AFadeRunsItsDurationAndThenRunsItsFollowUpOnceAfterClosing) {
  struct Case {
    float duringTime;
    int frames;
  };
  // A negative duration selects the default of 1.5 s, which is 6 frames of 0.25 s; 2 s is 8 frames
  // and 0.5 s is 2.
  for (const Case c : {Case{-1, 6}, Case{2, 8}, Case{0.5f, 2}}) {
    SCOPED_TRACE(c.duringTime);
    int followUps = 0;
    bool wasClosed = false;
    OpenFade(false, c.duringTime, [&] {
      ++followUps;
      wasClosed = !GameManager::Instance()->HasKey<UIFade>();
    });
    UIFade* fade = Screen<UIFade>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->DuringTime(), c.duringTime < 0 ? 1.5f : c.duringTime);
    EXPECT_EQ(fade->Alpha(), 0);
    harness.Step(c.frames / 2, kSTEP);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.5f) << "alpha rises linearly";
    // Stops one frame short of the end: for 6 frames the steps are 3, 2 and 1, for 2 frames 1, 0
    // and 1.
    harness.Step(c.frames / 2 - 1, kSTEP);
    EXPECT_TRUE(GameManager::Instance()->HasKey<UIFade>());
    EXPECT_EQ(followUps, 0);
    harness.Step(1, kSTEP);
    EXPECT_FALSE(GameManager::Instance()->HasKey<UIFade>());
    EXPECT_EQ(followUps, 1);
    EXPECT_TRUE(wasClosed) << "the follow-up runs after the fade has left the registry";
    harness.Step(4, kSTEP);
    EXPECT_EQ(followUps, 1);
  }
}

TEST_F(UIFadeTest, AWhiteFadeTurnsWhiteAndTheOtherKeepsTheTemplatesColour) {
  for (const bool isWhite : {true, false}) {
    OpenFade(isWhite, 1, {});
    harness.Step(1, kSTEP);
    const engine::Color color = Part<UIFade>("BG")->GetComponent<ui::UISprite>()->GetColor();
    EXPECT_FLOAT_EQ(color.r, isWhite ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(color.g, isWhite ? 1.0f : 0.0f);
    // One frame of 0.25 s in a fade of 1 s.
    EXPECT_FLOAT_EQ(color.a, 0.25f);
    // Runs past the end, so the next round opens a new fade.
    harness.Step(4, kSTEP);
  }
}

TEST_F(UIFadeTest, TheStoryManagersFadeNoticeOpensTheFadeAndItsCloseRunsTheFollowUp) {
  engine::Connection fades = FollowStoryFade();
  int followUps = 0;
  StoryNotice notice(kSTORY_NOTICE::OpenFade, [&followUps] { ++followUps; });
  StoryManager::OnStoryNotice.Raise(notice);
  EXPECT_TRUE(notice.taken);
  ASSERT_NE(Screen<UIFade>(), nullptr);
  EXPECT_FLOAT_EQ(Screen<UIFade>()->DuringTime(), 1.5f);
  // Five of the default's six frames, so the fade is still open.
  harness.Step(5, kSTEP);
  EXPECT_EQ(followUps, 0);
  harness.Step(1, kSTEP);
  EXPECT_EQ(followUps, 1);

  StoryNotice other(kSTORY_NOTICE::OpenScheduleEnding);
  StoryManager::OnStoryNotice.Raise(other);
  EXPECT_FALSE(other.taken) << "only fades are taken";
  // Once disconnected, even a fade notice stays untaken and opens nothing.
  fades.Disconnect();
  StoryNotice unheard(kSTORY_NOTICE::OpenFade);
  StoryManager::OnStoryNotice.Raise(unheard);
  EXPECT_FALSE(unheard.taken);
  EXPECT_EQ(Screen<UIFade>(), nullptr);
}

}  // namespace
