// The texts of the favour popup, the option bar and the backlog in both languages.

#include <gtest/gtest.h>

#include <string>

#include "app/Constants.h"
#include "story/backlog/UIStoryLog.h"
#include "story/favor/UIFavor.h"
#include "story/option/UIStoryOption.h"
#include "tests/screens/common/HudFixture.h"

namespace {

using Quillmark::GameManager;

// The loop's last case is Korean, so the destructor selects English again and the tests that run
// later in the process do not inherit that choice.
class StoryPopupTextsTest : public test::HudTest {
 protected:
  ~StoryPopupTextsTest() override { UseLanguage("English"); }
};

struct LanguageTexts {
  const char* language;
  const char* title;     // 1674
  const char* close;     // 1675
  const char* coin;      // 1665 with "Coin" twice and 3
  const char* hana;      // 1665 with the character's name
  const char* all;       // 1665 with the all-rewards name (1589)
  // Kept in the order Auto, Log, Skip, which must match the button paths listed in the test, since
  // both are walked with one index.
  const char* bar[3];    // 1670, 1671, 1672
  const char* logTitle;  // 1673
};

TEST_F(StoryPopupTextsTest, FavourPopupOptionBarAndBacklogShowTheirTextsInEachLanguage) {
  const LanguageTexts cases[] = {
      {"English",
       "Choice Reward",
       "OK",
       "You got Coin! Coin x3",
       "You got Hana! Hana x1",
       "You got All Rewards! All Rewards x2",
       {"Auto", "Log", "Skip"},
       "Story Log"},
      {"Korean",
       "선택 보상",
       "확인",
       "코인을(를) 받았어요! 코인 x3",
       "하나을(를) 받았어요! 하나 x1",
       "모든 보상을(를) 받았어요! 모든 보상 x2",
       {"자동", "기록", "넘기기"},
       "대화 기록"},
  };
  GameManager* screens = GameManager::Instance();
  for (const LanguageTexts& c : cases) {
    SCOPED_TRACE(c.language);
    UseLanguage(c.language);
    // The screens are pushed after the language is chosen and popped at the end of the pass, so
    // each language is checked on screens opened under it.
    screens->Push<UIFavor>(Constants::kPREFAB_UI_VN_FAVOR);
    screens->Push<UIStoryOption>(Constants::kPREFAB_UI_STORY_OPTION);
    screens->Push<UIStoryLog>(Constants::kPREFAB_UI_STORY_LOG);
    Screen<UIFavor>()->Show();
    Screen<UIStoryOption>()->Show();
    Screen<UIStoryLog>()->Show();
    harness.Step(2, kFRAME);
    EXPECT_EQ(Text<UIFavor>("Frame/Title"), c.title);
    EXPECT_EQ(Text<UIFavor>("Frame/Close/Label"), c.close);
    struct Reward {
      VNRewardData data;
      const char* text;
    };
    // With a leading 1 the second number picks the name and the third is the amount: {1, 101, 3}
    // reads "Coin x3" and {1, 2, 1} reads "Hana x1". With a leading 2 the text is the all-rewards
    // name, even though 101 is still passed.
    for (const Reward& reward :
         {Reward{{1, 101, 3}, c.coin}, Reward{{1, 2, 1}, c.hana}, Reward{{2, 101, 2}, c.all}}) {
      // The same open popup is filled three times, so each call has to replace the text the one
      // before it left.
      Screen<UIFavor>()->ShowUI(reward.data);
      EXPECT_EQ(Text<UIFavor>("Frame/Text"), reward.text);
    }
    const char* buttons[] = {"Auto/Label", "Log/Label", "Skip/Label"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Text<UIStoryOption>(buttons[i]), c.bar[i]);
    EXPECT_EQ(Text<UIStoryLog>("Frame/Title"), c.logTitle);
    screens->Pop<UIFavor>();
    screens->Pop<UIStoryOption>();
    screens->Pop<UIStoryLog>();
    harness.Step(1, kFRAME);
  }
}

}  // namespace
