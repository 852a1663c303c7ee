// Plays the radio target story from the shipped tables and templates up to its choice,
// then opens the backlog, and draws both into the build folder's captures for a look.

#include <gtest/gtest.h>

#include "app/Constants.h"
#include "screens/common/UITopBar.h"
#include "story/backlog/UIStoryLog.h"
#include "story/backlog/UIStoryLogSlot.h"
#include "story/manager/StoryManager.h"
#include "story/option/UIStoryOption.h"
#include "tests/screens/common/StoryHudFixture.h"

namespace {

constexpr int32_t kRADIO_STORY = 2;
constexpr int32_t kRADIO_CHOICE_ROW = 3;

class StoryOptionCapturesTest : public test::StoryHudTest {
 protected:
  StoryOptionCapturesTest() : StoryHudTest("하늘") {
    // The lobby's top bar stays over a target story.
    Quillmark::GameManager::Instance()->Push<UITopBar>(Constants::kPREFAB_UI_COMMON_TOP_BAR);
    StoryManager::Instance()->PlayStory(kRADIO_STORY, true, false);
  }
};

TEST_F(StoryOptionCapturesTest, TheOptionBarOverAStoryRowAndTheBacklogOpenOverIt) {
  TapUntilRow(kRADIO_CHOICE_ROW);
  harness.Step(40, kFRAME);
  ASSERT_TRUE(Quillmark::GameManager::Instance()->IsActive<UIStoryOption>());
  EXPECT_EQ(Text<UIStoryOption>("Log/Label"), "Log");
  Capture("story_option_bar");

  Screen<UIStoryOption>()->OnTouchLog();
  harness.Step(5, kFRAME);
  UIStoryLog* log = Screen<UIStoryLog>();
  ASSERT_TRUE(Quillmark::GameManager::Instance()->IsActive<UIStoryLog>());
  ASSERT_GE(log->Slots().size(), 3u);
  EXPECT_EQ(Text<UIStoryLog>("Frame/Title"), "Story Log");
  Capture("story_backlog_open");
}

}  // namespace
