/*
 * Runs the shop screen against the test network and checks what is shown, what is sent and what is
 * stored. A test opens the shop, taps a row and a button, steps until the request is done, and
 * then compares the packets, the user data and the toasts. SentPackets hands over the packets
 * since its last call, so each count covers just the latest action. Quantities under ITEM are the
 * new totals, while those under PERFORM are the amounts gained or spent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/BundleText.h"
#include "data/tables/TableManager.h"
#include "platform/adverts/AdvertClient.h"
#include "screens/common/UIItemInfo.h"
#include "screens/shop/UIShop.h"
#include "screens/shop/UIShopSlot.h"
#include "screens/shop/UIShopTabSlot.h"
#include "tests/screens/common/MenuFixture.h"

namespace {

using Quillmark::GameManager;

constexpr int32_t kCAN = 501;        // Necessity tab, 80 coins
constexpr int32_t kFIRST_AID = 503;  // Necessity tab, 5 dia, once only
constexpr int32_t kKNIFE = 401;      // tool tab, 400 coins, once only
constexpr int32_t kFILTER = 403;     // tool tab, 20 dia, once only

class UIShopTest : public test::MenuTest {
 protected:
  // The language is a parameter so that a derived fixture can run the same helpers over other
  // texts.
  explicit UIShopTest(const char* language = "English") : MenuTest(language) {}

  UIShop* Open() {
    GameManager::Instance()->Push<UIShop>(Constants::kPREFAB_UI_SHOP);
    harness.Step(1, kFRAME);
    return Screen<UIShop>();
  }
  // Gives the first slot with this item code, or null. Two rows selling the same goods can't be
  // told apart here; reach such a row by its path.
  UIShopSlot* Row(int32_t itemCode) {
    for (UIShopSlot* slot : harness.scene().FindObjectsOfType<UIShopSlot>()) {
      if (slot->ItemCode() == itemCode) return slot;
    }
    return nullptr;
  }
  UIShopTabSlot* Tab(kSHOP_TYPE type) {
    for (UIShopTabSlot* tab : harness.scene().FindObjectsOfType<UIShopTabSlot>()) {
      if (tab->Type() == type) return tab;
    }
    return nullptr;
  }
  // Reads the order from the grid's children and skips inactive ones, so rows that are not on show
  // do not count.
  std::vector<int32_t> RowsInOrder() {
    std::vector<int32_t> codes;
    engine::Transform& grid = Part<UIShop>("Rows/Grid").transform();
    for (size_t i = 0; i < grid.ChildCount(); ++i) {
      engine::GameObject& row = grid.GetChild(i)->gameObject();
      if (row.ActiveSelf()) codes.push_back(row.GetComponent<UIShopSlot>()->ItemCode());
    }
    return codes;
  }
  std::string InfoText(const std::string& path) {
    return LabelText(Screen<UIItemInfo>()->transform().Find(path)->gameObject());
  }
  // Selects the row, then presses the button and waits for the request to finish. The shop must be
  // open on the tab that holds the item, because the row is looked up among the slots in the
  // scene.
  void Buy(int32_t itemCode, const char* button = "Buy") {
    TapOn(Row(itemCode)->CacheGameObject());
    TapOn<UIShop>(button);
    StepUntilIdle();
  }
  int32_t Owned(int32_t itemCode) { return DataManager::Instance()->GetUserItemCount(itemCode); }
};

TEST_F(UIShopTest, OpensOnTheNecessityTabWithTheRowsInOrderAndSwitchesTabsByTap) {
  OpenBars();
  UIShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->ShopType(), kSHOP_TYPE::Necessity);
  EXPECT_EQ(RowsInOrder(), (std::vector<int32_t>{501, 502, 503, 504}));
  EXPECT_TRUE(Tab(kSHOP_TYPE::Necessity)->IsActive());
  // The active tab is moved 15 to the right and the others stay at 0; the second tab sits 115
  // below the first.
  EXPECT_FLOAT_EQ(Tab(kSHOP_TYPE::Necessity)->transform().localPosition.x, 15);
  EXPECT_FALSE(Tab(kSHOP_TYPE::Weapon)->IsActive());
  EXPECT_FLOAT_EQ(Tab(kSHOP_TYPE::Weapon)->transform().localPosition.x, 0);
  EXPECT_FLOAT_EQ(Tab(kSHOP_TYPE::Weapon)->transform().localPosition.y, -115);
  EXPECT_EQ(InfoText("Empty"), "Pick a necessity to see it.");
  EXPECT_EQ(Text<UIShop>("Buy/Label"), "Buy");
  EXPECT_EQ(Text<UIShop>("BuyAndUse/Label"), "Buy & Use");
  EXPECT_EQ(Text<UIShop>("Ad/Qty"), "1") << "the free reward: one supply crate";
  EXPECT_TRUE(Shown<UIShop>("Ad")) << "no free reward taken yet";
  EXPECT_EQ(
      Row(kCAN)->transform().Find("Price/Label")->gameObject().GetComponent<ui::UILabel>()->Text(),
      "80");
  ExpectBetweenTheBars(*shop, {"Header", "Tabs", "RowsFrame", "Ad", "Buy", "BuyAndUse"});
  Capture("shop_necessity");

  TapOn(Tab(kSHOP_TYPE::Weapon)->CacheGameObject());
  EXPECT_EQ(shop->ShopType(), kSHOP_TYPE::Weapon);
  EXPECT_TRUE(Tab(kSHOP_TYPE::Weapon)->IsActive());
  EXPECT_FALSE(Tab(kSHOP_TYPE::Necessity)->IsActive());
  EXPECT_EQ(RowsInOrder(), (std::vector<int32_t>{401, 402, 403}));
  EXPECT_EQ(InfoText("Empty"), "Pick an item to see it.");

  TapOn(Row(kKNIFE)->CacheGameObject());
  EXPECT_EQ(shop->SelectedItemCode(), kKNIFE);
  EXPECT_EQ(InfoText("Item/Title"), "Old Pocket Knife");
  // Tapping the current tab keeps the selection, whereas a real switch clears it to 0, as the end
  // of this test shows.
  TapOn(Tab(kSHOP_TYPE::Weapon)->CacheGameObject());
  EXPECT_EQ(shop->SelectedItemCode(), kKNIFE) << "the tab already shown changes nothing";
  Capture("shop_tool_selected");

  // Calls the screen directly, not through a tab slot, so the screen itself has to update the tab
  // marks.
  shop->OnTouchNecessity();
  EXPECT_TRUE(Tab(kSHOP_TYPE::Necessity)->IsActive()) << "a switch not made by a tab marks its tab";
  EXPECT_FALSE(Tab(kSHOP_TYPE::Weapon)->IsActive());
  EXPECT_EQ(shop->SelectedItemCode(), 0);
}

TEST_F(UIShopTest, BuysInCoinsAndInDiaThenMarksTheOnceOnlyRowSoldOut) {
  // 12 dia cover the first aid's price of 5 and leave 7. The can is paid from 1000 coins, which
  // leaves 920.
  Own({{100, 12}});
  Open();
  Buy(kCAN);
  std::vector<engine::Json> sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  const engine::Json& coins = sent[0];
  EXPECT_EQ(coins["ITEM"]["501"]["QTY"], 1);
  EXPECT_EQ(coins["ITEM"]["101"]["QTY"], 920);
  EXPECT_EQ(coins["PERFORM"]["OBTAIN_ITEM"]["501"]["QTY"], 1);
  EXPECT_EQ(coins["PERFORM"]["USE_ITEM"]["101"]["QTY"], 80);
  EXPECT_EQ(coins["PERFORM"]["DAILY_PERFORM"]["USE_ITEM"]["101"]["QTY"], 80);
  EXPECT_EQ(Stored("ITEM")["501"]["QTY"], 1);
  EXPECT_EQ(Stored("ITEM")["101"]["QTY"], 920);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Purchased."});
  ClearToasts();

  Buy(kFIRST_AID);
  sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["ITEM"]["503"]["QTY"], 1);
  EXPECT_EQ(sent[0]["ITEM"]["100"]["QTY"], 7);
  EXPECT_EQ(sent[0]["PERFORM"]["USE_ITEM"]["100"]["QTY"], 5);
  EXPECT_EQ(Owned(100), 7);
  EXPECT_TRUE(Row(kFIRST_AID)->IsSoldOut());
  EXPECT_TRUE(Shown<UIShop>("Rows/Grid/107/SoldOut"));
  EXPECT_EQ(Text<UIShop>("Buy/Label"), "Sold Out");
  Capture("shop_sold_out");
  ClearToasts();

  // The sold-out row is still selected, so the button answers with a toast and no request goes
  // out.
  TapOn<UIShop>("Buy");
  StepUntilIdle();
  EXPECT_TRUE(SentPackets().empty());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"You have bought this already."});
}

TEST_F(UIShopTest, ARowThatCannotBePaidOpensTheStoreOnItsCurrencyAndSendsNothing) {
  // Declared before the connection, so it is destroyed after it; the handler writes into this list
  // by reference.
  std::vector<kSHOP_TYPE> stores;
  engine::Connection store =
      DataManager::OnShowStore.Subscribe([&stores](kSHOP_TYPE type) { stores.push_back(type); });
  UIShop* shop = Open();
  // Nothing is selected yet, so this press only asks for an item.
  TapOn<UIShop>("Buy");
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Select an item."});
  ClearToasts();

  shop->OnTouchWeapon();
  // The filter costs 20 dia, more than the player has. The event names the currency that is short,
  // so the store can open on the right tab.
  Buy(kFILTER);
  EXPECT_TRUE(SentPackets().empty());
  EXPECT_EQ(stores, std::vector<kSHOP_TYPE>{kSHOP_TYPE::Dia});
  EXPECT_EQ(Toasts(), std::vector<std::string>{"You do not have enough."});
  EXPECT_EQ(shop->SelectedItemCode(), kFILTER) << "the shop stays as it was";
}

TEST_F(UIShopTest, BuyAndUseRaisesTheLifeStatAtOnceOrEquipsTheTool) {
  UIShop* shop = Open();
  Buy(kCAN, "BuyAndUse");
  std::vector<engine::Json> sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["STATE"]["210"]["QTY"], 70) << "food 50 + 20";
  // A necessity used at once never enters the bag, so the packet has no entry for it, although
  // PERFORM still counts its use.
  EXPECT_FALSE(sent[0]["ITEM"].contains("501")) << "the one bought is used at once";
  EXPECT_EQ(sent[0]["ITEM"]["101"]["QTY"], 920);
  EXPECT_EQ(sent[0]["PERFORM"]["NECESSITY_COUNT"], 1);
  EXPECT_EQ(sent[0]["PERFORM"]["USE_ITEM"]["501"]["QTY"], 1);
  EXPECT_EQ(Stored("STATE")["210"]["QTY"], 70);
  EXPECT_EQ(Owned(kCAN), 0);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Bought and used at once."});
  ClearToasts();

  shop->OnTouchWeapon();
  // A tool is kept instead: it stays in ITEM with a quantity of 1 and TOOL names it as equipped.
  // The coins go on from the can's purchase, 920 - 400 = 520.
  Buy(kKNIFE, "BuyAndUse");
  sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["TOOL"]["ITEM_CODE"], kKNIFE);
  EXPECT_EQ(sent[0]["ITEM"]["401"]["QTY"], 1);
  EXPECT_EQ(sent[0]["ITEM"]["101"]["QTY"], 520);
  EXPECT_EQ(DataManager::Instance()->UserData().TOOL.ITEM_CODE, kKNIFE);
  EXPECT_TRUE(Row(kKNIFE)->IsSoldOut());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Bought and put into your bag."});
}

TEST_F(UIShopTest, AOnceOnlyRowIsBuyableAgainOnceItsItemIsUsedUp) {
  // Exactly enough for two purchases at 5 dia each, so the balance must end at 0.
  Own({{100, 10}});
  Open();
  Buy(kFIRST_AID);
  ASSERT_TRUE(Row(kFIRST_AID)->IsSoldOut());
  GameManager::Instance()->Pop<UIShop>();

  // Sold out depends on still owning the item, not on having bought it once. Using it up over the
  // network and opening the shop again has to make the row buyable.
  bool isUsed = false;
  network->ReqBagUseItem(kFIRST_AID, [&isUsed] { isUsed = true; });
  StepUntil([&isUsed] { return isUsed; });
  // Drops the packets of the first purchase and of the use, so the count below covers only the
  // second purchase.
  SentPackets();
  Open();
  EXPECT_FALSE(Row(kFIRST_AID)->IsSoldOut());
  Buy(kFIRST_AID);
  EXPECT_EQ(SentPackets().size(), 1u);
  EXPECT_EQ(Owned(kFIRST_AID), 1);
  EXPECT_EQ(Owned(100), 0);
}

TEST_F(UIShopTest, TheFreeRewardPaysOnceADayAfterARewardedAdvert) {
  Open();
  // The outcome has to be set before the tap, since it applies to the next advert shown.
  platform::AdvertClient::Shared().SetNextOutcome(platform::ShowOutcome::Closed);
  TapOn<UIShop>("Ad");
  // There is no toast to wait for when nothing is paid. The test waits for the advert to end and
  // steps a few frames, so a wrongly sent reward would have time to show up.
  platform::AdvertClient::Shared().WaitForPending();
  harness.Step(3, kFRAME);
  EXPECT_TRUE(SentPackets().empty()) << "a closed advert pays nothing";
  EXPECT_TRUE(Shown<UIShop>("Ad"));

  platform::AdvertClient::Shared().SetNextOutcome(platform::ShowOutcome::Rewarded);
  TapOn<UIShop>("Ad");
  StepUntil([this] { return !Toasts().empty(); });
  std::vector<engine::Json> sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  // The stamp travels as text but is stored as a number, so it is converted before the two are
  // compared. Once it is set, the free reward is hidden.
  const std::string stamp = sent[0]["AD"]["SHOP_AD_ST"];
  EXPECT_EQ(std::stoll(stamp), DataManager::Instance()->UserData().AD.SHOP_AD_ST);
  EXPECT_EQ(sent[0]["ITEM"]["901"]["QTY"], 1);
  EXPECT_EQ(Stored("ITEM")["901"]["QTY"], 1);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"You received a reward."});
  EXPECT_FALSE(Shown<UIShop>("Ad"));
}

TEST_F(UIShopTest, TheBackKeyClosesTheShopWithItsDetailPanelAndRows) {
  Open();
  harness.PressBack();
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIShop>());
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIItemInfo>());
  // Slots outlive the screen because they are pooled; a quantity of 0 shows that they were reset
  // on their return.
  for (UIShopSlot* slot : harness.scene().FindObjectsOfType<UIShopSlot>())
    EXPECT_EQ(slot->Qty(), 0) << "back in the pool";
}

// Two rows of the same goods on one tab, one for coins and one for dia.
class UIShopSameGoodsTest : public UIShopTest {
 protected:
  UIShopSameGoodsTest() {
    // Answers only the request for the shop table and passes every other one on to the shipped
    // reader, which the lambda owns. Both rows sell item 501, but at different prices and
    // quantities.
    BundleText::SetReader([shipped = BundleText::FolderReader(BundleText::DefaultFolder())](
                              std::string_view bundle, std::string_view path,
                              std::string_view extension) -> std::optional<std::string> {
      if (path != "Scripts/SHOP") return shipped(bundle, path, extension);
      return R"([
        {"INDEX": 501, "TYPE": 3, "SORT_ORDER": 1, "PAY": {"ITEM_CODE": 101, "QTY": 80},
         "REWARD": [{"ITEM_CODE": 501, "QTY": 1}]},
        {"INDEX": 501, "TYPE": 3, "SORT_ORDER": 2, "PAY": {"ITEM_CODE": 100, "QTY": 2},
         "REWARD": [{"ITEM_CODE": 501, "QTY": 3}]}])";
    });
    // The tables are loaded again so that the two rows above take the place of the shipped ones.
    TableManager::Instance()->Initialization();
  }
  // The reader and the tables are shared by the whole process, so both are put back; otherwise
  // later tests would run with this two-row shop.
  ~UIShopSameGoodsTest() override {
    BundleText::SetReader(BundleText::FolderReader(BundleText::DefaultFolder()));
    TableManager::Instance()->Initialization();
  }
};

TEST_F(UIShopSameGoodsTest, TheRowTappedIsTheRowBought) {
  Own({{100, 2}});
  Open();
  // Row(501) would stop at the first match, so the second row is taken by its path.
  engine::GameObject& second = Part<UIShop>("Rows/Grid/102");
  EXPECT_EQ(LabelText(second.transform().Find("Price/Label")->gameObject()), "2");
  TapOn(second);
  TapOn<UIShop>("Buy");
  StepUntilIdle();
  std::vector<engine::Json> sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  // 2 dia pay the second row's price exactly and bring 3 cans. Looking the purchase up by item
  // code would have found the first row: 80 coins for a single can.
  EXPECT_EQ(sent[0]["ITEM"]["100"]["QTY"], 0) << "paid in dia, as the row tapped asks";
  EXPECT_FALSE(sent[0]["ITEM"].contains("101")) << "no coins paid";
  EXPECT_EQ(sent[0]["ITEM"]["501"]["QTY"], 3);
}

// The language goes in through the constructor, so it is already set when the test opens the shop.
class UIShopKoreanTest : public UIShopTest {
 protected:
  UIShopKoreanTest() : UIShopTest("Korean") {}
};

TEST_F(UIShopKoreanTest, ShowsItsTextsInKorean) {
  Open();
  EXPECT_EQ(Text<UIShop>("Header/Title"), "상점");
  EXPECT_EQ(InfoText("Empty"), "생필품을 골라 보세요.");
  TapOn(Row(kCAN)->CacheGameObject());
  EXPECT_EQ(InfoText("Item/Title"), "통조림");
  Capture("shop_korean");
}

}  // namespace
