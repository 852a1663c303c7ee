/*
 * Tests the wardrobe screen: listing, trying on, buying, wearing and taking off costumes, the lack
 * of funds, the Korean texts and opening it from the bottom bar. Selecting a slot fills the info
 * panel and dresses the preview, while a button press sends a packet that changes the worn costume
 * and the stats. The helpers read the visible state of slots, stat rows and buttons, and Press
 * waits until the game is idle, so packets and toasts can be checked right after it. Those records
 * build up, so tests clear toasts between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/media/ParticleSystem.h"
#include "screens/common/UIBottomBar.h"
#include "screens/common/UIBottomBarSlot.h"
#include "screens/costume/UICostume.h"
#include "screens/costume/UICostumeSlot.h"
#include "screens/costume/UICostumeStatSlot.h"
#include "story/character/UICharacterSlot.h"
#include "tests/screens/common/MenuFixture.h"
#include "ui/UISprite.h"

namespace {

using Quillmark::GameManager;

constexpr int32_t kBASIC = 700;
constexpr int32_t kOVERALLS = 701;  // 30 dia: Strength +5, Endurance +3
constexpr int32_t kNURSE = 702;     // 40 dia: Medicine +8
constexpr int32_t kSTRENGTH = 200;
constexpr int32_t kENDURANCE = 203;

class UICostumeTest : public test::MenuTest {
 protected:
  explicit UICostumeTest(const char* language = "English") : MenuTest(language) {
    LoadPictureBundles();
  }

  UICostume* Open() {
    GameManager::Instance()->Push<UICostume>(Constants::kPREFAB_UI_COSTUME);
    harness.Step(1, kFRAME);
    return Screen<UICostume>();
  }
  // Finds the slot by item code among those in the scene, so the wardrobe must be open. It returns
  // null for a code that is not listed, and callers use the result unchecked.
  UICostumeSlot* Slot(int32_t itemCode) {
    for (UICostumeSlot* slot : harness.scene().FindObjectsOfType<UICostumeSlot>()) {
      if (slot->ItemCode() == itemCode) return slot;
    }
    return nullptr;
  }
  std::vector<int32_t> ListedInOrder() {
    std::vector<int32_t> codes;
    // Walks the grid's children because their order is what is being tested. Inactive slots are
    // passed over, so spare ones do not count as listed.
    engine::Transform& grid = Part<UICostume>("List/Grid").transform();
    for (size_t i = 0; i < grid.ChildCount(); ++i) {
      engine::GameObject& slot = grid.GetChild(i)->gameObject();
      if (slot.ActiveSelf()) codes.push_back(slot.GetComponent<UICostumeSlot>()->ItemCode());
    }
    return codes;
  }
  // "Strength 5" ... of the info panel's stat rows.
  std::vector<std::string> Bonuses() {
    std::vector<std::string> rows;
    engine::Transform& grid = Part<UICostume>("Info/Stat/Grid").transform();
    for (size_t i = 0; i < grid.ChildCount(); ++i) {
      engine::Transform& row = *grid.GetChild(i);
      // Rows that are switched off can still hold old text, so only active ones are reported.
      if (!row.gameObject().ActiveSelf()) continue;
      rows.push_back(LabelText(row.Find("Title")->gameObject()) + " " +
                     LabelText(row.Find("Qty")->gameObject()));
    }
    return rows;
  }
  // The info panel's buttons that show, by name.
  std::vector<std::string> Buttons() {
    std::vector<std::string> shown;
    // The result keeps this order whatever the layout, so expected lists can be written without
    // looking at positions.
    for (const char* name : {"Buy", "Wear", "TakeOff"}) {
      if (Shown<UICostume>(std::string("Info/") + name)) shown.push_back(name);
    }
    return shown;
  }
  void Select(int32_t itemCode) { TapOn(Slot(itemCode)->CacheGameObject()); }
  void Press(const std::string& button) {
    TapOn<UICostume>("Info/" + button);
    // The packet and the toast follow the tap, so the game is stepped until idle before the caller
    // reads them.
    StepUntilIdle();
  }
  int32_t Worn() { return DataManager::Instance()->UserData().COSTUME.ITEM_CODE; }
  // The second argument adds the worn costume's bonus; passing false gives the plain stat, as the
  // endurance check below does.
  int32_t StatWithCostume(int32_t stat) { return DataManager::Instance()->GetUserStat(stat, true); }
  int BackgroundHeight() {
    return Part<UICostume>("Info/BG").GetComponent<ui::UISprite>()->Height();
  }
};

TEST_F(UICostumeTest, OpensWithTheWornCostumeAndTheDefaultOneOffersNoButton) {
  UICostume* wardrobe = Open();
  ASSERT_NE(wardrobe, nullptr);
  EXPECT_EQ(ListedInOrder(), (std::vector<int32_t>{700, 701, 702, 703}));
  EXPECT_TRUE(Slot(kBASIC)->IsEquip());
  EXPECT_FALSE(Shown<UICostume>("Info"));
  EXPECT_EQ(wardrobe->Preview()->Costume(), kBASIC);
  // An unowned costume shows its price and no obtained mark.
  EXPECT_TRUE(Slot(kOVERALLS)->transform().Find("Price")->gameObject().ActiveSelf());
  EXPECT_FALSE(Slot(kOVERALLS)->transform().Find("Obtained")->gameObject().ActiveSelf());
  Capture("wardrobe");

  Select(kBASIC);
  EXPECT_EQ(Text<UICostume>("Info/Title"), "Basic Clothes");
  EXPECT_TRUE(Buttons().empty()) << "worn and the default: nothing to buy, wear or take off";
  // The panel is 200 high without stat rows; the overalls, with two of them, need 288.
  EXPECT_EQ(BackgroundHeight(), 200);
  EXPECT_FALSE(Shown<UICostume>("Info/Stat"));
}

TEST_F(UICostumeTest, BuyingWearsTheCostumeAtOnceAndAddsItsBonusToTheStats) {
  // Forty of the currency against a price of 30 leaves 10, the quantity the packet must carry
  // below.
  Own({{100, 40}});
  // The bars are opened for the layout check further down, which measures the screen against them.
  OpenBars();
  UICostume* wardrobe = Open();
  Select(kOVERALLS);
  EXPECT_EQ(wardrobe->Preview()->Costume(), kOVERALLS) << "the preview tries it on";
  EXPECT_EQ(Buttons(), std::vector<std::string>{"Buy"});
  EXPECT_TRUE(Shown<UICostume>("Info/Buy/Price"));
  EXPECT_EQ(Text<UICostume>("Info/Buy/Price/Label"), "30");
  EXPECT_EQ(Bonuses(), (std::vector<std::string>{"Strength 5", "Endurance 3"}));
  EXPECT_EQ(BackgroundHeight(), 288);
  EXPECT_TRUE(Part<UICostume>("Stage/Character/Sparkle")
                  .GetComponent<engine::ParticleSystem>()
                  ->IsPlaying());
  ExpectBetweenTheBars(*wardrobe, {"Header", "Stage", "Info", "ListFrame"});
  Capture("wardrobe_selected");
  // Taken while the overalls are only being tried on. After the purchase the stat must be 5
  // higher, and taking them off must bring it back to this value.
  const int32_t strength = StatWithCostume(kSTRENGTH);

  Press("Buy");
  std::vector<engine::Json> sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  // The time stamp differs from run to run, so it is read from the packet and put into the
  // expected value; the comparison still catches a missing or extra key.
  const int64_t dt = sent[0]["COSTUME"]["DT"];
  EXPECT_EQ(sent[0]["COSTUME"], (engine::Json{{"ITEM_CODE", kOVERALLS}, {"DT", dt}}));
  EXPECT_EQ(sent[0]["ITEM"]["701"]["QTY"], 1);
  EXPECT_EQ(sent[0]["ITEM"]["100"]["QTY"], 10);
  // Buying also puts the costume on, so one packet carries both counters along with the 30 spent.
  EXPECT_EQ(sent[0]["PERFORM"]["PURCHASE_COSTUME_COUNT"], 1);
  EXPECT_EQ(sent[0]["PERFORM"]["EQUIP_COSTUME_COUNT"], 1);
  EXPECT_EQ(sent[0]["PERFORM"]["USE_ITEM"]["100"]["QTY"], 30);
  EXPECT_EQ(Stored("COSTUME")["ITEM_CODE"], kOVERALLS);
  EXPECT_EQ(Worn(), kOVERALLS);
  EXPECT_TRUE(Slot(kOVERALLS)->IsEquip());
  // The obtained mark means owned but not worn: it moves to the basic clothes as the overalls are
  // put on.
  EXPECT_FALSE(Slot(kOVERALLS)->transform().Find("Obtained")->gameObject().ActiveSelf());
  EXPECT_FALSE(Slot(kBASIC)->IsEquip());
  EXPECT_TRUE(Slot(kBASIC)->transform().Find("Obtained")->gameObject().ActiveSelf());
  EXPECT_EQ(Buttons(), std::vector<std::string>{"TakeOff"});
  EXPECT_EQ(StatWithCostume(kSTRENGTH), strength + 5);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Purchased."});
  ClearToasts();

  Press("TakeOff");
  sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  // Taking a costume off means wearing the default one; there is no state without a costume.
  EXPECT_EQ(sent[0]["COSTUME"]["ITEM_CODE"], kBASIC);
  EXPECT_EQ(sent[0].size(), 1u) << "taking off changes the costume alone";
  EXPECT_EQ(Worn(), kBASIC);
  EXPECT_TRUE(Slot(kBASIC)->IsEquip());
  EXPECT_TRUE(Slot(kOVERALLS)->transform().Find("Obtained")->gameObject().ActiveSelf());
  EXPECT_EQ(StatWithCostume(kSTRENGTH), strength);
  // The overalls are still selected and now owned, so the panel offers to wear them and not to buy
  // them again.
  EXPECT_EQ(Buttons(), std::vector<std::string>{"Wear"});
  EXPECT_FLOAT_EQ(Part<UICostume>("Info/Wear").transform().localPosition.y, -96);
  EXPECT_FALSE(Shown<UICostume>("Info/Buy/Price")) << "owned: no price";
  EXPECT_EQ(Toasts(), std::vector<std::string>{"You took off the Work Overalls."});
  ClearToasts();

  Press("Wear");
  sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["COSTUME"]["ITEM_CODE"], kOVERALLS);
  // The count is 2 because the purchase already counted as the first wearing. Comparing the whole
  // object also shows that nothing was bought or spent this time.
  EXPECT_EQ(sent[0]["PERFORM"], (engine::Json{{"EQUIP_COSTUME_COUNT", 2}}));
  // Endurance is compared with the plain stat, so the difference is exactly the bonus of 3.
  EXPECT_EQ(StatWithCostume(kENDURANCE),
            DataManager::Instance()->GetUserStat(kENDURANCE, false) + 3);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"You put on the Work Overalls."});
}

TEST_F(UICostumeTest, ACostumeThatCannotBePaidOpensTheStoreAndSendsNothing) {
  std::vector<kSHOP_TYPE> stores;
  // Declared after the list its callback writes to, so it is destroyed before that list.
  engine::Connection store =
      DataManager::OnShowStore.Subscribe([&stores](kSHOP_TYPE type) { stores.push_back(type); });
  Open();
  // The test gives the player no currency, and the starting balance does not cover the price of
  // 40.
  Select(kNURSE);
  Press("Buy");
  EXPECT_TRUE(SentPackets().empty());
  EXPECT_EQ(stores, std::vector<kSHOP_TYPE>{kSHOP_TYPE::Dia});
  EXPECT_EQ(Toasts(), std::vector<std::string>{"You do not have enough."});
  EXPECT_EQ(Worn(), kBASIC);
}

TEST_F(UICostumeTest, TheExitButtonPutsTheWornCostumeBackOnAndTheBackKeyCloses) {
  UICostume* wardrobe = Open();
  Select(kNURSE);
  EXPECT_EQ(wardrobe->Preview()->Costume(), kNURSE);
  TapOn<UICostume>("Info/Exit");
  // Trying on changes only the preview, so leaving the panel returns it to the costume still worn.
  EXPECT_EQ(wardrobe->Preview()->Costume(), kBASIC);
  EXPECT_FALSE(Shown<UICostume>("Info"));
  // Zero stands for no selection.
  EXPECT_EQ(wardrobe->SelectedItemCode(), 0);

  harness.PressBack();
  EXPECT_FALSE(GameManager::Instance()->HasKey<UICostume>());
  // A quantity of 0 shows that closing reset the slots, so a reused one does not bring an old
  // count along.
  for (UICostumeSlot* slot : harness.scene().FindObjectsOfType<UICostumeSlot>(true))
    EXPECT_EQ(slot->Qty(), 0) << "back in the pool";
}

class UICostumeKoreanTest : public UICostumeTest {
 protected:
  // The language has to be passed at construction, before the wardrobe is opened and its texts are
  // shown.
  UICostumeKoreanTest() : UICostumeTest("Korean") {}
};

TEST_F(UICostumeKoreanTest, ShowsItsTextsInKorean) {
  Open();
  EXPECT_EQ(Text<UICostume>("Header/Title"), "옷장");
  Select(kOVERALLS);
  EXPECT_EQ(Text<UICostume>("Info/Title"), "작업복");
  EXPECT_EQ(Bonuses(), (std::vector<std::string>{"근력 5", "지구력 3"}));
  Capture("wardrobe_korean");
}

TEST_F(UICostumeTest, TheBottomBarOpensTheWardrobeAndTheBackKeySelectsTheLobbyAgain) {
  GameManager::Instance()->Push<UIBottomBar>(Constants::kPREFAB_UI_COMMON_BOTTOM_BAR);
  UIBottomBarSlot* wardrobeButton = nullptr;
  // The button is found by its type, not by its place in the bar, so the test does not depend on
  // the order of the buttons.
  for (UIBottomBarSlot* slot : harness.scene().FindObjectsOfType<UIBottomBarSlot>()) {
    if (slot->Type() == UIBottomBar::kBTN_TYPE::Costume) wardrobeButton = slot;
  }
  ASSERT_NE(wardrobeButton, nullptr);
  TapOn(wardrobeButton->gameObject());
  harness.Step(1, kFRAME);
  ASSERT_NE(Screen<UICostume>(), nullptr);
  EXPECT_EQ(Screen<UIBottomBar>()->Type(), UIBottomBar::kBTN_TYPE::Costume);

  harness.PressBack();
  EXPECT_FALSE(GameManager::Instance()->HasKey<UICostume>());
  // Closing the wardrobe by the back key must also update the bar, or it would keep the costume
  // button selected over the lobby.
  EXPECT_EQ(Screen<UIBottomBar>()->Type(), UIBottomBar::kBTN_TYPE::Lobby);
}

}  // namespace
