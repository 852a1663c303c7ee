// The developer story selector over the shipped story-sequence table and templates: its
// rows, a row's test play, and the option layer's back key giving the episode up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Constants.h"
#include "data/tables/TableManager.h"
#include "framework/screens/GameManager.h"
#include "framework/screens/ScreenTaps.h"
#include "screens/cheat/UICheat.h"
#include "screens/cheat/UICheatOption.h"
#include "screens/cheat/UICheatSlot.h"
#include "story/manager/StoryManager.h"
#include "story/option/UIStoryOption.h"
#include "tests/screens/common/StoryHudFixture.h"

namespace {

using Quillmark::GameManager;

// Story indexes from the shipped table. Two different ones are used so that a second play can be
// told from the first.
constexpr int32_t kSHELVES_STORY = 21;
constexpr int32_t kRADIO_STORY = 2;

class UICheatTest : public test::StoryHudTest {
 protected:
  // Opens the selector and runs one frame. The result is null if the screen didn't come up.
  UICheat* Open() {
    GameManager::Instance()->Push<UICheat>(Constants::kPREFAB_UI_CHEAT);
    harness.Step(1, kFRAME);
    return Screen<UICheat>();
  }
  // Needs an open selector, as it goes through that screen's slots. Null when no row has the
  // index.
  UICheatSlot* Row(int32_t storyIndex) {
    for (UICheatSlot* slot : Screen<UICheat>()->Slots()) {
      if (slot->StoryIndex() == storyIndex) return slot;
    }
    return nullptr;
  }
  // A tap through the camera on the row's button.
  void TapRow(int32_t storyIndex) {
    UICheatSlot* slot = Row(storyIndex);
    ASSERT_NE(slot, nullptr) << storyIndex;
    // The check finds the screen point of the button and says why it can't be tapped, so a covered
    // or hidden row fails with a reason instead of a tap that does nothing.
    const Quillmark::TapCheck check =
        Quillmark::CheckTap(slot->transform().Find("Button")->gameObject());
    ASSERT_TRUE(check.tappable) << check.refusal;
    harness.Tap(check.screenPoint.x, check.screenPoint.y);
    // The frames after the tap let the row start its story and close the selector before the test
    // looks.
    harness.Step(5, kFRAME);
  }
};

TEST_F(UICheatTest, ListsEveryStorySequenceRowInTableOrderTitledWithItsFileName) {
  UICheat* selector = Open();
  ASSERT_NE(selector, nullptr);
  const std::vector<StorySeqTableData>& rows = TableManager::Instance()->GetStoryDataList();
  // The fixed count keeps the loop below from passing over an empty table.
  ASSERT_EQ(rows.size(), 15u);
  ASSERT_EQ(selector->Slots().size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // Slots and table rows are matched by position, so a row out of order fails here.
    UICheatSlot* slot = selector->Slots()[i];
    EXPECT_EQ(slot->StoryIndex(), rows[i].INDEX);
    EXPECT_TRUE(slot->CacheGameObject().ActiveSelf());
    EXPECT_EQ(LabelText(&slot->transform().Find("Button/Title")->gameObject()), rows[i].STORY_NAME);
  }
  EXPECT_EQ(Text<UICheat>("Frame/Title"), "Story Select (Developer)");
  Capture("cheat_selector");

  selector->OnEscapeEvent();
  harness.Step(1, kFRAME);
  EXPECT_EQ(Screen<UICheat>(), nullptr);
  // The second opening must show the full list again, without rows missing or left over from the
  // first.
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Screen<UICheat>()->Slots().size(), rows.size()) << "rows come back from the pool";
}

TEST_F(UICheatTest, ARowPlaysItsStoryInTestModeAndClosesTheSelector) {
  Open();
  TapRow(kSHELVES_STORY);
  EXPECT_EQ(Screen<UICheat>(), nullptr);
  // The story manager has to know that this is a test play, besides having the right row loaded.
  EXPECT_TRUE(Story().IsCheat());
  EXPECT_EQ(Story().GetCurrentStorySeqData().INDEX, kSHELVES_STORY);
  // An index of 1 or more means that the episode has moved past its first row and not merely been
  // loaded.
  EXPECT_GE(Story().GetCurrentIndex(), 1) << "the episode's rows are playing";
  EXPECT_TRUE(GameManager::Instance()->IsActive<UIStoryOption>());
  UICheatOption* option = Screen<UICheatOption>();
  ASSERT_NE(option, nullptr) << "the story manager's notice opened the option layer";
  EXPECT_TRUE(option->CacheGameObject().ActiveSelf());
}

TEST_F(UICheatTest, TheBackKeyGivesTheTestPlayUpAndALaterPlayOnlyShowsTheOptionLayer) {
  Open();
  TapRow(kSHELVES_STORY);
  UICheatOption* option = Screen<UICheatOption>();
  ASSERT_NE(option, nullptr);

  // The back key goes through the input and not straight to a screen, so this also shows that the
  // option layer receives it. The sixty frames give the episode time to end.
  harness.PressBack();
  harness.Step(60, kFRAME);
  // Hidden doesn't mean destroyed: the pointer taken above is compared with the layer again after
  // the second play.
  EXPECT_FALSE(GameManager::Instance()->IsActive<UICheatOption>()) << "hidden when it ends";
  EXPECT_FALSE(GameManager::Instance()->IsActive<UIStoryOption>());

  Open();
  TapRow(kRADIO_STORY);
  EXPECT_EQ(Story().GetCurrentStorySeqData().INDEX, kRADIO_STORY);
  // Comparing pointers shows that the same layer came back and no second one was made.
  EXPECT_EQ(Screen<UICheatOption>(), option) << "the layer is opened once, then shown";
  EXPECT_TRUE(option->CacheGameObject().ActiveSelf());
}

}  // namespace
