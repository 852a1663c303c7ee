/*
 * Opens the store on its dia and coin tabs and follows a purchase from the tap to the packet sent,
 * the saved items and the toast. Other tests cover what happens when the price cannot be paid,
 * from the store and from the shop, and what must be restored when the store closes. The fixture
 * reads the offers from the grid's children as text, so one comparison checks codes, prices and
 * order together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "framework/pool/PoolManager.h"
#include "screens/common/UITopBar.h"
#include "screens/shop/UIShop.h"
#include "screens/shop/UIShopSlot.h"
#include "screens/store/StoreOpener.h"
#include "screens/store/UIStore.h"
#include "screens/store/UIStoreSlot.h"
#include "tests/screens/common/MenuFixture.h"

namespace {

using Quillmark::GameManager;

class UIStoreTest : public test::MenuTest {
 protected:
  // The default lets TEST_F build the fixture without arguments, while a derived fixture can pass
  // another language on to MenuTest.
  explicit UIStoreTest(const char* language = "English") : MenuTest(language) {}

  // The offers shown, top to bottom: "item code: price".
  std::vector<std::string> Offers() {
    std::vector<std::string> offers;
    engine::Transform& grid = Part<UIStore>("Offers/Grid").transform();
    for (size_t i = 0; i < grid.ChildCount(); ++i) {
      engine::GameObject& offer = grid.GetChild(i)->gameObject();
      // Inactive children are left out, so only the offers on show are compared.
      if (!offer.ActiveSelf()) continue;
      offers.push_back(std::to_string(offer.GetComponent<UIStoreSlot>()->Index()) + ": " +
                       LabelText(offer.transform().Find("Price/Label")->gameObject()));
    }
    return offers;
  }
  // Counts inactive children too, unlike Offers(), so a position matches that list only while no
  // inactive child comes before it.
  engine::GameObject& Offer(size_t position) {
    return Part<UIStore>("Offers/Grid").transform().GetChild(position)->gameObject();
  }
  int32_t Owned(int32_t itemCode) { return DataManager::Instance()->GetUserItemCount(itemCode); }

  // Initialized after the MenuTest base and held as a member, so the connection exists before the
  // test body starts and lasts until the fixture is destroyed.
  engine::Connection storeRequests = FollowStoreRequests();
};

TEST_F(UIStoreTest, OpensOnATabAndSwitchesTabsInPlace) {
  OpenStore(kSHOP_TYPE::Dia);
  UIStore* store = Screen<UIStore>();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(Text<UIStore>("Header/Title"), "Dia Store");
  EXPECT_EQ(Offers(), (std::vector<std::string>{"110: 1,000", "111: 4,500", "102: 300"}));
  EXPECT_EQ(LabelText(Offer(0).transform().Find("Title")->gameObject()), "10 Dia");
  Capture("store_dia");

  OpenStore(kSHOP_TYPE::Coin);
  EXPECT_EQ(Screen<UIStore>(), store) << "the open store switches, no second one opens";
  EXPECT_EQ(Text<UIStore>("Header/Title"), "Coin Store");
  EXPECT_EQ(Offers(), (std::vector<std::string>{"120: 10", "121: 50"}));
  Capture("store_coin");

  // Compares addresses, because a rebuilt list could show the same texts and go unnoticed.
  engine::GameObject* first = &Offer(0);
  OpenStore(kSHOP_TYPE::Coin);
  EXPECT_EQ(&Offer(0), first) << "the tab shown already is not rebuilt";
}

TEST_F(UIStoreTest, ExchangesDiaForCoinsThroughThePurchaseRequest) {
  // The first coin offer costs 10 dia and gives 1,000 coins: 12 - 10 leaves 2 dia, and the 1,000
  // coins owned become 2,000.
  Own({{100, 12}});
  OpenStore(kSHOP_TYPE::Coin);
  TapOn(Offer(0));
  StepUntilIdle();
  std::vector<engine::Json> sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  // ITEM carries the new totals, whereas PERFORM carries the amounts gained and used.
  EXPECT_EQ(sent[0]["ITEM"]["101"]["QTY"], 2000) << "1,000 owned + 1,000";
  EXPECT_EQ(sent[0]["ITEM"]["100"]["QTY"], 2);
  EXPECT_EQ(sent[0]["PERFORM"]["OBTAIN_ITEM"]["101"]["QTY"], 1000);
  EXPECT_EQ(sent[0]["PERFORM"]["USE_ITEM"]["100"]["QTY"], 10);
  ASSERT_EQ(sent[0]["LOG"].size(), 2u) << "the coins gained and the dia paid";
  EXPECT_EQ(Stored("ITEM")["101"]["QTY"], 2000);
  EXPECT_EQ(Owned(100), 2);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Purchased."});
}

TEST_F(UIStoreTest, AnOfferThatCannotBePaidSwitchesTheOpenStoreToTheMissingCurrency) {
  OpenStore(kSHOP_TYPE::Dia);
  TapOn(Offer(1));  // 4,500 coins, 1,000 owned
  StepUntilIdle();
  // The refusal comes before any request, so no packet may go out.
  EXPECT_TRUE(SentPackets().empty());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"You do not have enough."});
  EXPECT_EQ(Screen<UIStore>()->ShopType(), kSHOP_TYPE::Coin);
  EXPECT_EQ(Text<UIStore>("Header/Title"), "Coin Store");
}

TEST_F(UIStoreTest, TheShopOpensTheStoreOnTheCurrencyItCannotPay) {
  GameManager::Instance()->Push<UIShop>(Constants::kPREFAB_UI_SHOP);
  harness.Step(1, kFRAME);
  Screen<UIShop>()->OnTouchWeapon();
  for (UIShopSlot* row : harness.scene().FindObjectsOfType<UIShopSlot>()) {
    // Found by item code, so the order of the rows does not matter. If the row were missing, the
    // check of the selected code at the end would fail.
    if (row->ItemCode() == 403) TapOn(row->CacheGameObject());  // 20 dia, none owned
  }
  TapOn<UIShop>("Buy");
  ASSERT_NE(Screen<UIStore>(), nullptr);
  EXPECT_EQ(Screen<UIStore>()->ShopType(), kSHOP_TYPE::Dia);
  EXPECT_TRUE(GameManager::Instance()->IsTop<UIStore>());
  EXPECT_EQ(Screen<UIShop>()->SelectedItemCode(), 403) << "the shop stays as it was";
}

TEST_F(UIStoreTest, EveryWayOfClosingGivesTheOffersBackToTheirPool) {
  OpenStore(kSHOP_TYPE::Dia);
  harness.PressBack();
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIStore>());
  // Passing true includes inactive objects, which is how the pooled slots are found. An index of 0
  // marks a slot that no longer holds an offer.
  for (UIStoreSlot* offer : harness.scene().FindObjectsOfType<UIStoreSlot>(true))
    EXPECT_EQ(offer->Index(), 0) << "waiting in the pool";

  OpenStore(kSHOP_TYPE::Coin);
  // The empty list keeps no screen, so the store closes here without the back key.
  GameManager::Instance()->PopAllExcept({});
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIStore>());
  for (UIStoreSlot* offer : harness.scene().FindObjectsOfType<UIStoreSlot>(true))
    EXPECT_EQ(offer->Index(), 0) << "waiting in the pool after a clear";
}

TEST_F(UIStoreTest, TheTopBarGetsItsButtonsBackHoweverTheStoreCloses) {
  GameManager::Instance()->Push<UITopBar>(Constants::kPREFAB_UI_COMMON_TOP_BAR);
  // Both turns share one top bar, so the second also shows that the buttons can be hidden again
  // after they came back.
  for (const bool isBackKey : {true, false}) {
    SCOPED_TRACE(isBackKey ? "back key" : "clear");
    OpenStore(kSHOP_TYPE::Dia);
    EXPECT_FALSE(Shown<UITopBar>("Root/Mail"));
    EXPECT_FALSE(Shown<UITopBar>("Root/Config"));
    if (isBackKey) {
      harness.PressBack();
    } else {
      // The top bar is kept, since its buttons are looked up right after.
      GameManager::Instance()->PopAllExcept({typeid(UITopBar)});
    }
    EXPECT_TRUE(Shown<UITopBar>("Root/Mail"));
    EXPECT_TRUE(Shown<UITopBar>("Root/Config"));
  }
}

class UIStoreKoreanTest : public UIStoreTest {
 protected:
  UIStoreKoreanTest() : UIStoreTest("Korean") {}
};

TEST_F(UIStoreKoreanTest, ShowsItsTextsInKorean) {
  OpenStore(kSHOP_TYPE::Dia);
  EXPECT_EQ(Text<UIStore>("Header/Title"), "다이아 상점");
  // Position 2 is item 102, the last offer of the dia tab.
  EXPECT_EQ(LabelText(Offer(2).transform().Find("Title")->gameObject()), "광고 제거");
  Capture("store_korean");
}

}  // namespace
