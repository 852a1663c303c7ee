/*
 * Pushes the loading and prologue screens through the GameManager and drives them frame by frame
 * with the fixture's harness. Results are read back from the live screens, their transforms and
 * the saved config. Waiting times and scroll speeds come from constants on the screens themselves,
 * so retuning those needs no change here.
 */
#include <gtest/gtest.h>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "screens/loading/UILoading.h"
#include "screens/prologue/UIPrologue.h"
#include "tests/screens/common/MenuFixture.h"
#include "ui/UIPanel.h"
#include "ui/UISprite.h"

namespace {

using Quillmark::GameManager;

using StartScreensTest = test::MenuTest;

TEST_F(StartScreensTest, LoadingPicturesRunOneToTenAndTheNextStartGoesOnFromTheLastOne) {
  struct Case {
    int32_t stored, first, second;
  };
  // Stored 10 opens on picture 10 and wraps to 1 at the next change; 4 moves on to 5. A stored 0
  // shows as 0 until the first change makes it 1.
  for (const Case c : {Case{10, 10, 1}, Case{0, 0, 1}, Case{4, 4, 5}}) {
    DataManager::Instance()->ConfigData().LOADING_IMAGE_INDEX = c.stored;
    GameManager::Instance()->Push<UILoading>(Constants::kPREFAB_UI_LOADING);
    UILoading* loading = Screen<UILoading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->Index(), c.first) << c.stored;
    harness.RunFor(loading->kCHANGE_TIME + kFRAME, kFRAME);
    EXPECT_EQ(loading->Index(), c.second) << c.stored;
    GameManager::Instance()->Pop<UILoading>();
    EXPECT_EQ(DataManager::Instance()->ConfigData().LOADING_IMAGE_INDEX, c.second) << c.stored;
  }
}

TEST_F(StartScreensTest, ThePrologueScrollsShowsItsSkipButtonAfterTwoSecondsAndSkipsFaster) {
  GameManager::Instance()->Push<UIPrologue>(Constants::kPREFAB_UI_PROLOGUE);
  UIPrologue* prologue = Screen<UIPrologue>();
  ASSERT_NE(prologue, nullptr);
  // A reference, so later reads of text.y follow the scrolling, while start and before are copies
  // to measure from.
  const engine::Vec3& text = Part<UIPrologue>("Scroll/Text").transform().localPosition;
  const float start = text.y;
  harness.Step(1, kFRAME);
  EXPECT_FLOAT_EQ(text.y - start, prologue->kPROLOGUE_SPEED) << "per frame, not per second";

  // With the frame already stepped, this ends one frame short of the skip time; the next two steps
  // pass it.
  harness.RunFor(prologue->kPROLOGUE_SKIP_TIME - 2 * kFRAME, kFRAME);
  EXPECT_FALSE(Shown<UIPrologue>("Skip"));
  harness.Step(2, kFRAME);
  ASSERT_TRUE(Shown<UIPrologue>("Skip"));
  TapOn<UIPrologue>("Skip");
  harness.Step(1, kFRAME);
  ASSERT_TRUE(prologue->IsSkip());
  // Read after the skip has taken effect, so the measured frame runs wholly at the skip speed.
  const float before = text.y;
  harness.Step(1, kFRAME);
  EXPECT_FLOAT_EQ(text.y - before, prologue->kPROLOGUE_SKIP_SPEED);

  // The text is clipped away below the skip button instead of passing under it.
  const auto* scroll = Part<UIPrologue>("Scroll").GetComponent<ui::UIPanel>();
  ASSERT_TRUE(scroll->Clips());
  const float skipBottom = Part<UIPrologue>("Skip").transform().localPosition.y -
                           Part<UIPrologue>("Skip").GetComponent<ui::UISprite>()->Height() / 2.0f;
  EXPECT_LE(scroll->ClipCenter().y + scroll->ClipSize().y / 2, skipBottom);

  const float limit = prologue->LimitY();
  EXPECT_GT(limit, 640) << "the text leaves the screen's top before it closes";
  StepUntil([this] { return Screen<UIPrologue>() == nullptr; });
}

}  // namespace
