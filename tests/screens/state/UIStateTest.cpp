#include <gtest/gtest.h>

#include "app/Constants.h"
#include "screens/bag/UIBag.h"
#include "screens/common/UIBottomBar.h"
#include "screens/state/UIStatWarningPopup.h"
#include "screens/state/UIState.h"
#include "tests/screens/schedule/DayPlayFixture.h"

namespace {

using Quillmark::GameManager;
using test::DayPlayFixture;

TEST_F(DayPlayFixture, TheStatScreenListsLifeStatsWithTheirMaximumAndStatsWithout) {
  SignIn(1001, 20, 0);
  GameManager::Instance()->Push<UIState>(Constants::kPREFAB_UI_STATE);
  harness.Step(2);
  UIState* screen = Screen<UIState>();
  ASSERT_NE(screen, nullptr);
  engine::Transform* life = screen->transform().Find("Life/Grid");
  engine::Transform* stats = screen->transform().Find("Stat/Grid");
  ASSERT_EQ(life->ChildCount(), 4u);
  EXPECT_EQ(stats->ChildCount(), 1u);
  EXPECT_TRUE(life->GetChild(0)->Find("Max")->gameObject().ActiveSelf());
  EXPECT_EQ(life->GetChild(0)->Find("Max/Label")->gameObject().GetComponent<ui::UILabel>()->Text(),
            "100");
  EXPECT_FALSE(stats->GetChild(0)->Find("Max")->gameObject().ActiveSelf());
  Capture("state");
}

TEST_F(DayPlayFixture, TheWarningGoesOnToTheScheduleOrTowardsTheBagWithoutIt) {
  struct Case {
    bool hasNecessity;
    bool isContinue;
    bool opensBag;
  };
  // The bag opens through the bottom bar's bag button.
  GameManager::Instance()->Push<UIBottomBar>(Constants::kPREFAB_UI_COMMON_BOTTOM_BAR);
  for (const Case& c :
       {Case{false, true, false}, Case{false, false, false}, Case{true, false, true}}) {
    SignIn(1001, 20, 0);
    if (c.hasNecessity) {
      DataManager::Instance()->UserData().ITEM.push_back(
          Item{.ITEM_CODE = 501,
               .QTY = 1,
               .TYPE = static_cast<int32_t>(ItemTableData::kTYPE::Necessity)});
    }
    int continued = 0;
    GameManager::Instance()->Push<UIStatWarningPopup>(
        [&continued](UIStatWarningPopup* popup) {
          popup->SetEscapeCallback([&continued] { ++continued; });
        },
        Constants::kPREFAB_UI_STATE_WARNING_POPUP);
    UIStatWarningPopup* popup = Screen<UIStatWarningPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform().Find("Frame/Grid")->ChildCount(), 4u);
    if (c.isContinue) {
      popup->OnEscapeEvent();
    } else {
      popup->OnTouchBag();
    }
    EXPECT_EQ(continued, c.isContinue ? 1 : 0);
    EXPECT_FALSE(GameManager::Instance()->HasKey<UIStatWarningPopup>());
    EXPECT_EQ(GameManager::Instance()->HasKey<UIBag>(), c.opensBag);
    GameManager::Instance()->Pop<UIBag>();
  }
}

}  // namespace
