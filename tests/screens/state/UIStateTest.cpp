/*
 * Lays out the stat screen, the bag and the stat warning popup over a signed-in user, and checks
 * both their contents and that their widgets keep clear of each other. The tests write stats and
 * items straight into the user data before they push the screen that shows them. The top and
 * bottom bars are opened as well, because the layout checks measure against them and the popup's
 * way to the bag leads through the bottom bar.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Constants.h"
#include "engine/templates/MethodTarget.h"
#include "screens/bag/UIBag.h"
#include "screens/bag/UIBagStatBarSlot.h"
#include "screens/common/UIBottomBar.h"
#include "screens/state/UIStatWarningPopup.h"
#include "screens/state/UIState.h"
#include "tests/screens/schedule/DayPlayFixture.h"

namespace {

using Quillmark::GameManager;
using test::DayPlayFixture;

// Sets the saved value of a life stat.
void SetLifeStat(int32_t index, int32_t qty) {
  // An index that STATE does not hold is passed over and no entry is added, so a mistyped index
  // leaves the old values in place.
  for (Stat& stat : DataManager::Instance()->UserData().STATE) {
    if (stat.INDEX == index) stat.QTY = qty;
  }
}

TEST_F(DayPlayFixture, TheStatScreenListsLifeStatsWithTheirMaximumAndStatsWithout) {
  SignIn(1001, 20, 0);
  SetLifeStat(209, 12);
  SetLifeStat(212, 20);
  OpenTopBar();
  GameManager::Instance()->Push<UIBottomBar>(Constants::kPREFAB_UI_COMMON_BOTTOM_BAR);
  GameManager::Instance()->Push<UIState>(Constants::kPREFAB_UI_STATE);
  harness.Step(2);
  UIState* screen = Screen<UIState>();
  ASSERT_NE(screen, nullptr);
  engine::Transform* life = screen->transform().Find("Life/Grid");
  engine::Transform* stats = screen->transform().Find("Stat/Grid");
  // Asserted rather than expected, since the lines below reach into the first bar and would have
  // nothing to read in an empty grid.
  ASSERT_EQ(life->ChildCount(), 4u);
  EXPECT_EQ(stats->ChildCount(), 1u);
  EXPECT_TRUE(life->GetChild(0)->Find("Max")->gameObject().ActiveSelf());
  EXPECT_EQ(life->GetChild(0)->Find("Max/Label")->gameObject().GetComponent<ui::UILabel>()->Text(),
            "100");
  EXPECT_FALSE(stats->GetChild(0)->Find("Max")->gameObject().ActiveSelf());
  for (size_t i = 0; i < life->ChildCount(); ++i) {
    engine::Transform& bar = *life->GetChild(i);
    engine::Transform* sign = bar.Find("Max/Sign");
    ASSERT_NE(sign, nullptr) << "life bar " << i << " has no sign";
    EXPECT_EQ(sign->gameObject().GetComponent<ui::UILabel>()->Text(), "/");
    std::vector<std::string> parts{"Name", "Qty", "Max/Sign", "Max/Label", "GaugeBack"};
    // The warning takes part in the overlap check only on bars that show it; a hidden one may
    // share its place with other parts.
    if (bar.Find("Warning")->gameObject().ActiveSelf()) parts.push_back("Warning");
    ExpectApart(bar, parts);
  }
  ExpectApart(*stats->GetChild(0), {"Name", "Qty", "GaugeBack"});
  ExpectStackedBelowTopBar<UIState>({"Header", "Life", "Stat"});
  // The y axis points up: the panel's lower edge must lie on or above the bottom bar's upper edge.
  EXPECT_GE(Bounds<UIState>("Stat").yMin, Bounds<UIBottomBar>("Root").yMax);
  Capture("state");
}

TEST_F(DayPlayFixture, TheBagListsTheItemsAndShowsTheChosenOnesInfo) {
  SignIn(1001, 20, 300);
  // Codes 501 to 503 are above 500 and become Necessity, 401 and 402 become Tool, so the bag holds
  // both types.
  for (auto [code, qty] : {std::pair{501, 2}, {502, 1}, {503, 4}, {401, 1}, {402, 1}}) {
    DataManager::Instance()->UserData().ITEM.push_back(
        Item{.ITEM_CODE = code,
             .QTY = qty,
             .TYPE = static_cast<int32_t>(code > 500 ? ItemTableData::kTYPE::Necessity
                                                     : ItemTableData::kTYPE::Tool)});
  }
  SetLifeStat(211, 15);
  OpenTopBar();
  GameManager::Instance()->Push<UIBottomBar>(Constants::kPREFAB_UI_COMMON_BOTTOM_BAR);
  GameManager::Instance()->Push<UIBag>(Constants::kPREFAB_UI_BAG);
  // Captured one step after the push and again two steps later, so the opening picture can be
  // compared with the settled one.
  harness.Step(1);
  Capture("bag_opening");
  harness.Step(2);
  UIBag* bag = Screen<UIBag>();
  ASSERT_NE(bag, nullptr);
  Capture("bag");
  // Calls the slot's handler by name instead of tapping, so this step does not depend on where the
  // slot lies on the screen.
  engine::InvokeOn(bag->transform().Find("Inven/Grid")->GetChild(0)->gameObject(), "OnTouchSlot");
  harness.Step(2);
  Capture("bag_item_info");
  ExpectStackedBelowTopBar<UIBag>({"Header", "Stat", "Tool", "InvenFrame", "Info", "Use"});
  EXPECT_GE(Bounds<UIBag>("Use").yMin, Bounds<UIBottomBar>("Root").yMax);

  // Opened again, the bars come from the pool already laid out once.
  GameManager::Instance()->Pop<UIBag>();
  GameManager::Instance()->Push<UIBag>(Constants::kPREFAB_UI_BAG);
  // A single step, so the bars have to stand apart on the first frame after reopening.
  harness.Step(1);
  engine::Transform* bars = Screen<UIBag>()->transform().Find("Stat/Grid");
  // Without this count an empty grid would pass, as the loop would check nothing.
  ASSERT_EQ(bars->ChildCount(), 4u);
  for (size_t i = 0; i < bars->ChildCount(); ++i) {
    ExpectApart(*bars->GetChild(i), {"Name", "Table/Qty", "Table/Sign", "Table/Max", "GaugeBack"});
  }
  Capture("bag_reopened");
}

TEST_F(DayPlayFixture, TheWarningGoesOnToTheScheduleOrTowardsTheBagWithoutIt) {
  struct Case {
    bool hasNecessity;
    bool isContinue;
    bool opensBag;
  };
  // The bag opens through the bottom bar's bag button.
  GameManager::Instance()->Push<UIBottomBar>(Constants::kPREFAB_UI_COMMON_BOTTOM_BAR);
  // Continuing runs the callback and opens no bag. The bag button opens the bag only with a
  // necessity owned, and never runs the callback. The case that adds an item comes last, so
  // nothing it leaves behind can reach the others.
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
    // The first argument sets the popup up with its callback. That callback refers to a local of
    // this turn, so the popup must be closed before the turn ends.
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
    // A count instead of a flag, so a callback that runs twice fails too.
    EXPECT_EQ(continued, c.isContinue ? 1 : 0);
    EXPECT_FALSE(GameManager::Instance()->HasKey<UIStatWarningPopup>());
    EXPECT_EQ(GameManager::Instance()->HasKey<UIBag>(), c.opensBag);
    // Closes the bag of the last case; the earlier turns reach this line with no bag open.
    GameManager::Instance()->Pop<UIBag>();
  }
}

}  // namespace
