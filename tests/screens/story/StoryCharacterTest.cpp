// The game's characters inside the story player over the shipped tables, templates and
// art: the mouth follows the typing, and faces from the eye threshold on show no eye frames.

#include <gtest/gtest.h>

#include "data/tables/TableManager.h"
#include "story/character/UICharacter.h"
#include "story/character/UICharacterSlot.h"
#include "story/manager/StoryManager.h"
#include "tests/screens/common/StoryHudFixture.h"

namespace {

constexpr int32_t kPROLOGUE_STORY = 1;
constexpr int32_t kFIRST_CHARACTER_ROW = 3;  // character 2 speaks while it types

class StoryCharacterTest : public test::StoryHudTest {
 protected:
  UICharacterSlot* FirstSlot() {
    auto* layer = Story().Layers().m_Character.Get();
    if (!layer || layer->Slots().empty()) return nullptr;
    return dynamic_cast<UICharacterSlot*>(layer->Slots().front().Get());
  }
  void ReachTypingCharacter() {
    Story().PlayStory(kPROLOGUE_STORY, true, false);
    for (int i = 0; i < 60 && Story().GetCurrentIndex() != kFIRST_CHARACTER_ROW; ++i) {
      harness.Tap(360, 300);
      harness.Step(20, kFRAME);
    }
    ASSERT_EQ(Story().GetCurrentIndex(), kFIRST_CHARACTER_ROW);
    ASSERT_TRUE(harness.StepUntil([&] { return Story().GetIsScriptDirection(); }, 60));
    ASSERT_NE(FirstSlot(), nullptr);
  }
};

TEST_F(StoryCharacterTest, TheMouthMovesWhileTheLineTypesAndRestsWhenItEnds) {
  ReachTypingCharacter();
  UICharacterSlot* slot = FirstSlot();
  EXPECT_TRUE(harness.StepUntil([&] { return slot->Clips()->IsPlaying("Mouth"); }, 10));
  EXPECT_TRUE(slot->MouthRoot()->ActiveSelf());
  ASSERT_TRUE(harness.StepUntil([&] { return !Story().GetIsScriptDirection(); }, 600));
  harness.Step(2, kFRAME);
  EXPECT_FALSE(slot->Clips()->IsPlaying("Mouth"));
  const engine::AnimationState* mouth = slot->Clips()->GetState("Mouth");
  ASSERT_NE(mouth, nullptr);
  EXPECT_FLOAT_EQ(mouth->Time(), mouth->Length()) << "the mouth rests on its last frame";
}

TEST_F(StoryCharacterTest, TheMouthStopsOnceTheInterpreterIsGoneMidLine) {
  ReachTypingCharacter();
  UICharacterSlot* slot = FirstSlot();
  ASSERT_TRUE(harness.StepUntil([&] { return slot->Clips()->IsPlaying("Mouth"); }, 10));
  // The slot keeps the interpreter it found when shown; it must not outlive it.
  harness.scene().DestroyImmediate(static_cast<engine::Component*>(&Story()));
  EXPECT_TRUE(harness.StepUntil([&] { return !slot->Clips()->IsPlaying("Mouth"); }, 3));
  harness.Step(5, kFRAME);
  EXPECT_FALSE(slot->Clips()->IsPlaying("Mouth"));
}

TEST_F(StoryCharacterTest, FacesFromTheThresholdOnNeverShowEyeFramesTypingOrNot) {
  ReachTypingCharacter();
  UICharacterSlot* slot = FirstSlot();
  const int32_t threshold = TableManager::Instance()->GetValueData(10014);
  ASSERT_GT(threshold, 0);
  for (const int32_t face : {threshold - 1, threshold, threshold + 1}) {
    slot->SetFace(face);
    bool eyesShown = false;
    for (int i = 0; i < 90; ++i) {  // typing, then the line at rest
      harness.Step(1, kFRAME);
      eyesShown = eyesShown || slot->EyesRoot()->ActiveSelf();
    }
    EXPECT_EQ(eyesShown, face < threshold) << "face " << face;
  }
}

}  // namespace
