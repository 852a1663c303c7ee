// The results, retry and search screens as the player sees them, and the plan screen in
// Korean: their texts, and captures in the build folder for a look.

#include <gtest/gtest.h>

#include "app/Constants.h"
#include "engine/templates/MethodTarget.h"
#include "screens/schedule/UISchedule.h"
#include "screens/schedule/UIScheduleActiveResult.h"
#include "screens/schedule/UIScheduleActiveRetry.h"
#include "screens/schedule/UIScheduleEnding.h"
#include "screens/schedule/UIScheduleSearch.h"
#include "screens/schedule/UIScheduleSearchFailPopup.h"
#include "screens/schedule/UIScheduleSearchRewardPopup.h"
#include "story/RegisterStoryComponents.h"
#include "story/talk/UIScript.h"
#include "tests/screens/schedule/DayPlayFixture.h"
#include "ui/UIAtlas.h"
#include "ui/UIPanel.h"
#include "ui/UISprite.h"

namespace {

using Quillmark::GameManager;
using test::DayPlayFixture;

class KoreanScreensTest : public DayPlayFixture {
 protected:
  // The language has to go through the base constructor, which saves it as a preference before it
  // loads the texts. Set in this body, it would come after the load.
  KoreanScreensTest() : DayPlayFixture("Korean") {}
};

TEST_F(DayPlayFixture, TheResultsListEachTouchedStatOnceTheNewItemsTheCoinsAndTheAdBonus) {
  // The first JSON piece lands inside SCHEDULE_ACTIVE, so its ITEM is what the schedule brought in
  // and not the player's own ITEM, which holds the 300 coins. The second piece lands at the top
  // level of the document.
  SignIn(1001, 20, 300,
         R"(, "AD_REWARD_QTY": 1200, "ITEM": {"501": {"ITEM_CODE": 501, "QTY": 2},
             "401": {"ITEM_CODE": 401, "QTY": 1}})",
         R"(, "DT": 1700000000000, "AD": {"SCHEDULE_AD_ST": 0})");
  // The callback fills the screen through UpdateUI. The steps after it run before any bounds or
  // texts are read.
  GameManager::Instance()->Push<UIScheduleActiveResult>(
      [](UIScheduleActiveResult* result) { result->UpdateUI(); },
      Constants::kPREFAB_UI_SCHEDULE_ACTIVE_RESULT);
  harness.Step(2);
  auto* result = Screen<UIScheduleActiveResult>();
  ASSERT_NE(result, nullptr);
  // Three schedules of the same row touch five stats, each listed once.
  const engine::Transform& grid = *result->transform().Find("Stat/Grid");
  EXPECT_EQ(grid.ChildCount(), 5u);
  // The list starts at the top of its scroll panel: every bar, the first row too, lies
  // inside the stat frame.
  const engine::Rect frame = Bounds<UIScheduleActiveResult>("StatFrame");
  for (size_t i = 0; i < grid.ChildCount(); ++i) {
    // Bounds are in screen pixels from the centre with y growing upwards, so yMax is a bar's top
    // edge. All four edges are compared, which catches a list that starts scrolled or too wide.
    const engine::Rect bar = Bounds(grid.GetChild(i));
    EXPECT_TRUE(bar.yMax <= frame.yMax && bar.yMin >= frame.yMin && bar.xMin >= frame.xMin &&
                bar.xMax <= frame.xMax)
        << grid.GetChild(i)->gameObject().Name() << " at y " << bar.yMin << ".." << bar.yMax;
  }
  // The amount is AD_REWARD_QTY from the document, shown with a plus sign and a thousands
  // separator.
  EXPECT_EQ(Text<UIScheduleActiveResult>("Coin/Label"), "+1,200");
  EXPECT_TRUE(Shown<UIScheduleActiveResult>("Buttons/Ad"));
  // The note for an empty list must be hidden, since items 501 and 401 are listed.
  EXPECT_FALSE(Shown<UIScheduleActiveResult>("ItemFrame/Empty"));
  Capture("results");
}

// The results and the retry screen open while the story that led to them is still on (its
// last line in the talk box): they must draw above the talk box.
TEST_F(DayPlayFixture, TheResultsAndTheRetryScreenDrawAboveTheStoryTalkBox) {
  SignIn(1001, 20, 499, R"(, "DEATH_ENDING_STORY_INDEX": 30, "IS_ACTIVE_RETRY": true)");
  // Reads the panel on the screen's own object without a null check, so it fits only screens that
  // carry a UIPanel there and have been checked to exist.
  auto panelDepth = [](engine::Component* screen) {
    return screen->gameObject().GetComponent<ui::UIPanel>()->Depth();
  };
  // The fixture registers the UI, media, framework and screen components but not the story ones,
  // which the talk box needs, so this comes before its push.
  RegisterStoryComponents();
  // The talk box is opened first, as in play, with the other two screens pushed while it is still
  // up.
  GameManager::Instance()->Push<UIScript>(Constants::kPREFAB_UI_VN_SCRIPT);
  GameManager::Instance()->Push<UIScheduleActiveResult>(
      [](UIScheduleActiveResult* result) { result->UpdateUI(); },
      Constants::kPREFAB_UI_SCHEDULE_ACTIVE_RESULT);
  GameManager::Instance()->Push<UIScheduleActiveRetry>(Constants::kPREFAB_UI_SCHEDULE_ACTIVE_RETRY);
  harness.Step(2);
  // These stop the test before panelDepth would follow a null screen.
  ASSERT_NE(Screen<UIScript>(), nullptr);
  ASSERT_NE(Screen<UIScheduleActiveResult>(), nullptr);
  ASSERT_NE(Screen<UIScheduleActiveRetry>(), nullptr);
  const int talkBox = panelDepth(Screen<UIScript>());
  EXPECT_GT(panelDepth(Screen<UIScheduleActiveResult>()), talkBox);
  EXPECT_GT(panelDepth(Screen<UIScheduleActiveRetry>()), talkBox);
  // The stat and item lists scroll in panels of their own, which must stay above the
  // screen's backdrop.
  UIScheduleActiveResult* result = Screen<UIScheduleActiveResult>();
  for (ui::UIPanel* list : result->gameObject().GetComponentsInChildren<ui::UIPanel>(true)) {
    // The search through the children also returns the screen's own panel, which can never be
    // deeper than itself.
    if (&list->gameObject() == &result->gameObject()) continue;
    EXPECT_GT(list->Depth(), panelDepth(result)) << list->gameObject().Name();
  }
}

TEST_F(DayPlayFixture, ARetryShowsTheDiaButtonOneCoinShortOfTheCoinPriceAndTheDeathText) {
  // The coin price is 500, so 499 is the highest amount that still leads to the dia button.
  SignIn(1001, 20, 499, R"(, "DEATH_ENDING_STORY_INDEX": 30, "IS_ACTIVE_RETRY": true)");
  OpenTopBar();
  GameManager::Instance()->Push<UIScheduleActiveRetry>(Constants::kPREFAB_UI_SCHEDULE_ACTIVE_RETRY);
  harness.Step(2);
  EXPECT_TRUE(Shown<UIScheduleActiveRetry>("Frame/Dia"));
  EXPECT_FALSE(Shown<UIScheduleActiveRetry>("Frame/Coin"));
  EXPECT_EQ(Text<UIScheduleActiveRetry>("Frame/Dia/Info"), "Restores life stats by 50");
  EXPECT_EQ(Text<UIScheduleActiveRetry>("Frame/Free/Info"), "Restores life stats by 20");
  EXPECT_EQ(Text<UIScheduleActiveRetry>("Frame/Dia/Price"), "30");
  EXPECT_NE(Text<UIScheduleActiveRetry>("Frame/Info"), "");
  Capture("retry");

  // With exactly 500 coins the coin button must take over. The screen is popped and pushed again
  // so that it opens on the new data.
  SignIn(1001, 20, 500);
  GameManager::Instance()->Pop<UIScheduleActiveRetry>();
  GameManager::Instance()->Push<UIScheduleActiveRetry>(Constants::kPREFAB_UI_SCHEDULE_ACTIVE_RETRY);
  // No step runs after the push, so the screen has to choose its button while it opens.
  EXPECT_TRUE(Shown<UIScheduleActiveRetry>("Frame/Coin")) << "coins exactly at the price";
  EXPECT_FALSE(Shown<UIScheduleActiveRetry>("Frame/Dia"));
}

TEST_F(DayPlayFixture, ASearchEventShowsItsTextAndOneSlotPerChoice) {
  SignIn(1012, 0, 0);
  OpenTopBar();
  // The callback picks search event 20, and the two slots expected below are its choices.
  GameManager::Instance()->Push<UIScheduleSearch>(
      [](UIScheduleSearch* search) { search->UpdateUI(20); },
      Constants::kPREFAB_UI_SCHEDULE_SEARCH);
  harness.Step(2);
  ASSERT_NE(Screen<UIScheduleSearch>(), nullptr);
  // The survivor has no coins and 0 in stat 200, and still both slots are listed.
  EXPECT_EQ(Screen<UIScheduleSearch>()->transform().Find("Frame/Grid")->ChildCount(), 2u);
  EXPECT_NE(Text<UIScheduleSearch>("Frame/Event"), "");
  Capture("search");
}

TEST_F(DayPlayFixture, ASearchRewardShowsTheItemFoundAndAFailedSearchSaysSo) {
  SignIn(1012, 0, 0);
  OpenTopBar();
  GameManager::Instance()->Push<UIScheduleSearchRewardPopup>(
      [](UIScheduleSearchRewardPopup* popup) {
        popup->UpdateUI(RewardData{.TYPE = RewardData::kREWARD_TYPE::Item, .INDEX = 501, .QTY = 2});
      },
      Constants::kPREFAB_UI_SCHEDULE_SEARCH_REWARD_POPUP);
  harness.Step(2);
  ASSERT_NE(Screen<UIScheduleSearchRewardPopup>(), nullptr);
  Capture("search_reward");
  // Closed before the next part, so that the failure popup is captured over the search screen
  // alone.
  GameManager::Instance()->Pop<UIScheduleSearchRewardPopup>();

  // The search screen is opened underneath on purpose, to put text behind the popup that could
  // show through.
  GameManager::Instance()->Push<UIScheduleSearch>(
      [](UIScheduleSearch* search) { search->UpdateUI(20); },
      Constants::kPREFAB_UI_SCHEDULE_SEARCH);
  GameManager::Instance()->Push<UIScheduleSearchFailPopup>(
      Constants::kPREFAB_UI_SCHEDULE_SEARCH_FAIL_POPUP);
  harness.Step(2);
  ASSERT_NE(Screen<UIScheduleSearchFailPopup>(), nullptr);
  // The search screen's text must not show through the popup.
  const ui::UISprite* frame = Screen<UIScheduleSearchFailPopup>()
                                  ->transform()
                                  .Find("Frame")
                                  ->gameObject()
                                  .GetComponent<ui::UISprite>();
  const ui::UIAtlas::Sprite* art = frame->CurrentSprite();
  // Without art there would be no pixel to read, so the test ends here before the pointer is used.
  ASSERT_NE(art, nullptr);
  // Takes the pixel in the middle of the frame's art on the atlas page and wants it fully opaque.
  // Art at x 100 with a width of 40 is read at x 120. The check is on the source picture, not on
  // the drawn scene.
  EXPECT_EQ(frame->Atlas()
                ->Page()
                ->GetPicture()
                .GetPixel(art->x + art->width / 2, art->y + art->height / 2)
                .a,
            1.0f);
  Capture("search_fail");
}

TEST_F(DayPlayFixture, TheEndingScreenTellsTheEndingsText) {
  SignIn(1001, 0, 0);
  OpenTopBar();
  GameManager::Instance()->Push<UIScheduleEnding>(
      [](UIScheduleEnding* ending) { ending->UpdateUI(13040); },
      Constants::kPREFAB_UI_SCHEDULE_ENDING);
  harness.Step(2);
  ASSERT_NE(Screen<UIScheduleEnding>(), nullptr);
  // The frame holds its title, text and button, with room for a few lines of text between.
  const engine::Rect frame = Bounds<UIScheduleEnding>("Frame");
  const engine::Rect title = Bounds<UIScheduleEnding>("Frame/Title");
  const engine::Rect close = Bounds<UIScheduleEnding>("Frame/Close");
  EXPECT_LE(title.yMax, frame.yMax);
  EXPECT_GE(close.yMin, frame.yMin);
  // The span from the top of the title to the bottom of the button may leave at most 80 pixels of
  // the frame, above and below together. In a frame 500 high, a span of 430 leaves 70 and passes.
  EXPECT_LE(frame.Height() - (title.yMax - close.yMin), 80.0f);
  // Limits the room for the text between title and button to 240 pixels, so the frame cannot pass
  // by being far too tall.
  EXPECT_LE(title.yMin - close.yMax, 240.0f);
  // Compares each pair of the three, so a text that runs into the title or the button fails. Edges
  // that merely touch are not an overlap.
  ExpectApart(Screen<UIScheduleEnding>()->transform(),
              {"Frame/Title", "Frame/Desc", "Frame/Close"});
  Capture("ending");
}

// The only check made here is that each capture is saved. Whether the Korean reads and fits well
// is judged by looking at the pictures.
TEST_F(KoreanScreensTest, TheRetrySearchAndEndingScreensReadInKorean) {
  SignIn(1001, 20, 499, R"(, "DEATH_ENDING_STORY_INDEX": 30, "IS_ACTIVE_RETRY": true)");
  OpenTopBar();
  GameManager::Instance()->Push<UIScheduleActiveRetry>(Constants::kPREFAB_UI_SCHEDULE_ACTIVE_RETRY);
  harness.Step(2);
  Capture("retry_ko");
  // Each screen is closed before the next opens, so a capture shows one of them under the top bar.
  GameManager::Instance()->Pop<UIScheduleActiveRetry>();
  GameManager::Instance()->Push<UIScheduleSearch>(
      [](UIScheduleSearch* search) { search->UpdateUI(20); },
      Constants::kPREFAB_UI_SCHEDULE_SEARCH);
  harness.Step(2);
  Capture("search_ko");
  GameManager::Instance()->Pop<UIScheduleSearch>();
  GameManager::Instance()->Push<UIScheduleEnding>(
      [](UIScheduleEnding* ending) { ending->UpdateUI(13040); },
      Constants::kPREFAB_UI_SCHEDULE_ENDING);
  harness.Step(2);
  Capture("ending_ko");
}

TEST_F(KoreanScreensTest, ThePlanScreenReadsInKorean) {
  SignIn(1001, 0, 0);
  GameManager::Instance()->Push<UISchedule>(Constants::kPREFAB_UI_SCHEDULE);
  harness.Step(2);
  UISchedule* plan = Screen<UISchedule>();
  ASSERT_NE(plan, nullptr);
  // Picks the slot twice by calling its touch method by name, without sending a touch, so that the
  // captured plan is not empty.
  for (int pick = 0; pick < 2; ++pick) {
    engine::InvokeOn(plan->transform().Find("List/Grid/UIScheduleActiveSlot")->gameObject(),
                     "OnTouchSlot");
  }
  // Gives the picks a step to reach the widgets before the label is read and the picture is taken.
  harness.Step(1);
  // One known word is compared exactly, which proves that the saved language reached the screen.
  // The other texts are left to the capture.
  EXPECT_EQ(Text<UISchedule>("Tabs/Production/Label"), "생산");
  Capture("plan_ko");
}

}  // namespace
