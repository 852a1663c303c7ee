// The review question a story's return to the lobby asks on the review day, in each language.

#include <gtest/gtest.h>

#include <string>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "framework/popup/UIPopUp.h"
#include "framework/popup/UIPopUpButton.h"
#include "framework/screens/ScreenLookup.h"
#include "story/manager/StoryManager.h"
#include "tests/screens/common/MenuFixture.h"

namespace {

// The members point to string literals, which live for the whole run, so gtest may copy the
// parameter freely.
struct ReviewTexts {
  const char* language;
  const char* question;  // 1614
  const char* cancel;    // 1500
  const char* confirm;   // 1501
};

// GetParam() already works in the constructor, because gtest sets the parameter before it builds
// the fixture. The language can therefore reach MenuTest at construction.
class ReviewPopupTest : public test::MenuTest, public testing::WithParamInterface<ReviewTexts> {
 protected:
  ReviewPopupTest() : MenuTest(GetParam().language) {}
};

TEST_P(ReviewPopupTest, ALobbyReturnOnTheReviewDayAsksForAReviewWithItsTexts) {
  const ReviewTexts& texts = GetParam();
  // Must come before MoveToLobby(), and has to match the day in the value table, which is asserted
  // below.
  Change(R"({"DATE": 9})");
  ASSERT_EQ(Quillmark::FrontPopup(), nullptr);

  // These preconditions make a changed table or start state fail here instead of as a missing
  // popup.
  ASSERT_EQ(DataManager::Instance()->UserData().REVIEW, 0);
  ASSERT_EQ(TableManager::Instance()->GetValueData(Constants::kVALUE_REVIEW_DATE), 9);
  StoryManager::Instance()->MoveToLobby();
  harness.Step(5, kFRAME);
  Quillmark::UIPopUp* popup = Quillmark::FrontPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->MainText(), texts.question);
  // Guards the two lookups below: cancel is expected first, confirm second.
  ASSERT_EQ(popup->Buttons().size(), 2u);
  EXPECT_EQ(popup->Buttons()[0]->Text(), texts.cancel);
  EXPECT_EQ(popup->Buttons()[1]->Text(), texts.confirm);
  Capture(std::string("review_popup_") + texts.language);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ReviewPopupTest,
    testing::Values(ReviewTexts{"English",
                                "Enjoying the game?\nA review in the store helps us a lot.",
                                "Cancel", "OK"},
                    ReviewTexts{"Korean", "게임이 즐거우신가요?\n스토어 리뷰가 큰 힘이 됩니다.",
                                "취소", "확인"}),
    [](const testing::TestParamInfo<ReviewTexts>& info) {
      // Becomes the test name's suffix, so it must be unique and hold only letters, digits or
      // underscores.
      return std::string(info.param.language);
    });

}  // namespace
