// The top bar's counters and mail badge and the bottom bar's one selected button, over the
// shipped templates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Constants.h"
#include "framework/pool/PoolManager.h"
#include "screens/common/UIAssetDirection.h"
#include "screens/common/UIBottomBar.h"
#include "screens/common/UIBottomBarSlot.h"
#include "screens/common/UITopBar.h"
#include "tests/screens/common/HudFixture.h"

namespace {

using Quillmark::GameManager;

// Opens the top bar for a user owning 1200 of item 100 and 40 of item 101. Dia() reads the counter
// of the first and Coin() that of the second.
class UIBarsTest : public test::HudTest {
 protected:
  void OpenTopBar() {
    // The amounts are set before the bar is pushed, so its counters start at them and no change is
    // left to float.
    SetUser(R"({"USER": {"NAME": "Sky", "DATE": 9},
                "ITEM": {"100": {"ITEM_CODE": 100, "QTY": 1200}, "101": {"ITEM_CODE": 101, "QTY": 40}},
                "MAIL": {}})");
    // The lobby makes the floating labels' pool at its creation.
    Quillmark::PoolManager::Instance()->Create<UIAssetDirection>(
        Constants::kPREFAB_UI_COMMON_ASSET_DIRECTION, 1);
    GameManager::Instance()->Push<UITopBar>(Constants::kPREFAB_UI_COMMON_TOP_BAR);
    harness.Step(1, kFRAME);
  }
  std::string Dia() const { return Text<UITopBar>("Root/Dia/Label"); }
  std::string Coin() const { return Text<UITopBar>("Root/Coin/Label"); }
  // The texts of the floating labels alive now, in the order they were popped.
  std::vector<std::string> Floating() {
    std::vector<std::string> texts;
    for (UIAssetDirection* direction : harness.scene().FindObjectsOfType<UIAssetDirection>()) {
      // Labels come from a pool, so inactive ones are skipped.
      if (direction->gameObject().ActiveInHierarchy()) {
        texts.push_back(LabelText(&direction->transform().Find("Root/Qty")->gameObject()));
      }
    }
    return texts;
  }
};

TEST_F(UIBarsTest, EachCounterChangeFloatsItsAmountDiaFirstThenCoinAfterTheDelay) {
  OpenTopBar();
  EXPECT_EQ(Dia(), "1,200");
  EXPECT_EQ(Coin(), "40");
  EXPECT_TRUE(Floating().empty()) << "the counters start equal to the owned amounts";

  // Both amounts change in one reply: 1200 to 1210 gives "+10" and 40 to 290 gives "+250".
  Merge(R"({"ITEM": {"100": {"ITEM_CODE": 100, "QTY": 1210},
                     "101": {"ITEM_CODE": 101, "QTY": 290}}})");
  harness.Step(1, kFRAME);
  EXPECT_EQ(Dia(), "1,210");
  EXPECT_EQ(Coin(), "40") << "coin waits for the dia change's delay";
  EXPECT_EQ(Floating(), std::vector<std::string>{"+10"});
  harness.Step(4, kFRAME);  // 0.4 s
  EXPECT_EQ(Coin(), "290");
  // The last label is compared instead of the whole list, since the "+10" label may still be
  // alive.
  EXPECT_EQ(Floating().back(), "+250");

  // Coin changes alone here, 290 to 260, so one frame is enough: there is no dia change to wait
  // for.
  Merge(R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 260}}})");
  harness.Step(1, kFRAME);
  EXPECT_EQ(Coin(), "260");
  EXPECT_EQ(Floating().back(), "-30") << "a fall has no plus sign";
}

TEST_F(UIBarsTest, AHiddenCounterTakesItsValueWithoutAFloatingLabel) {
  OpenTopBar();
  harness.Step(30, kFRAME);  // the opening's labels, if any, have ended
  // Hide leaves the bar in the registry, so Dia() and Coin() can still read its labels.
  GameManager::Instance()->Hide<UITopBar>();
  const size_t before = Floating().size();
  // Both counters change again, yet a single frame must update both, where a visible bar would
  // hold coin back.
  Merge(R"({"ITEM": {"100": {"ITEM_CODE": 100, "QTY": 5}, "101": {"ITEM_CODE": 101, "QTY": 7}}})");
  harness.Step(1, kFRAME);
  EXPECT_EQ(Dia(), "5");
  EXPECT_EQ(Coin(), "7") << "no wait after a hidden counter";
  EXPECT_EQ(Floating().size(), before);
}

TEST_F(UIBarsTest, TheMailBadgeShowsWhileSomeMailIsUnopened) {
  OpenTopBar();
  struct Case {
    const char* mails;
    bool badge;
  };
  // Covers no mail, one mail with OPEN_DT 0, which counts as unopened, and one with a non-zero
  // OPEN_DT.
  for (const Case c : {Case{R"({})", false}, Case{R"({"1": {"MAIL_ID": 1, "OPEN_DT": 0}})", true},
                       Case{R"({"1": {"MAIL_ID": 1, "OPEN_DT": 1700000000}})", false}}) {
    SCOPED_TRACE(c.mails);
    // SetUser replaces the whole document, so no mail is carried over from the case before.
    SetUser(std::string(R"({"USER": {"NAME": "Sky"}, "MAIL": )") + c.mails + "}");
    // Called directly, so the check does not depend on a change notice reaching the bar.
    Screen<UITopBar>()->UpdateMail();
    EXPECT_EQ(Part<UITopBar>("Root/Mail/Badge")->ActiveSelf(), c.badge);
  }
}

class UIBottomBarTest : public test::HudTest {
 protected:
  void SetUp() override {
    SetUser(R"({"USER": {"NAME": "Sky", "DATE": 9}})");
    GameManager::Instance()->Push<UIBottomBar>(Constants::kPREFAB_UI_COMMON_BOTTOM_BAR);
    harness.Step(1, kFRAME);
  }
  // Finds the button by its type, not its position in the bar. A missing one fails the test by
  // name and gives null.
  UIBottomBarSlot* Button(UIBottomBar::kBTN_TYPE type) {
    for (UIBottomBarSlot* slot : Screen<UIBottomBar>()->Buttons()) {
      if (slot->Type() == type) return slot;
    }
    ADD_FAILURE() << "no button " << engine::EnumName(type);
    return nullptr;
  }
  // Collects every selected button instead of stopping at the first, so comparing with a
  // one-element list also fails when two are selected at once.
  std::vector<UIBottomBar::kBTN_TYPE> Selected() {
    std::vector<UIBottomBar::kBTN_TYPE> selected;
    for (UIBottomBarSlot* slot : Screen<UIBottomBar>()->Buttons()) {
      if (slot->IsSelect()) selected.push_back(slot->Type());
    }
    return selected;
  }
};

// Follows one chain of selections: lobby, lobby again, shop, bag, then back to the lobby. Each
// move to another button must open that button's screen and close the one left behind.
TEST_F(UIBottomBarTest, ExactlyTheTappedButtonIsSelectedAndItsScreenOpens) {
  using kBTN = UIBottomBar::kBTN_TYPE;
  ASSERT_EQ(Screen<UIBottomBar>()->Buttons().size(), 5u);
  EXPECT_EQ(Selected(), std::vector<kBTN>{kBTN::Lobby});
  EXPECT_EQ(Screen<UIBottomBar>()->Type(), kBTN::Lobby);

  Button(kBTN::Lobby)->OnTouchBtn();
  EXPECT_EQ(Selected(), std::vector<kBTN>{kBTN::Lobby}) << "the selected button does nothing";

  Button(kBTN::Shop)->OnTouchBtn();
  // The frames let the screen change take effect before the registry is asked.
  harness.Step(2, kFRAME);
  EXPECT_TRUE(GameManager::Instance()->IsActive("UIShop"));
  Button(kBTN::Bag)->OnTouchBtn();
  harness.Step(2, kFRAME);
  EXPECT_EQ(Selected(), std::vector<kBTN>{kBTN::Bag});
  EXPECT_EQ(Screen<UIBottomBar>()->Type(), kBTN::Bag);
  EXPECT_FALSE(GameManager::Instance()->IsActive("UIShop")) << "deselecting closes the shop";
  EXPECT_TRUE(GameManager::Instance()->IsActive("UIBag"));

  // Returns to the lobby by a notice instead of a tap; the selection must move and the bag close
  // just as after a tap.
  GameManager::Instance()->Notify<UIBottomBar>(UIBottomBar::kNOTIFY::ActiveLobby);
  harness.Step(2, kFRAME);
  EXPECT_EQ(Selected(), std::vector<kBTN>{kBTN::Lobby});
  EXPECT_FALSE(GameManager::Instance()->IsActive("UIBag"));
}

}  // namespace
