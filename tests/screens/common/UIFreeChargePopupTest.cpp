/*
 * Drives the free charge popup and checks its rows, the crediting of a Tapjoy payout and the
 * Korean titles. The fixture resets the shared offerwall and social clients before it initialises
 * the managers, then steps until the Facebook manager reports ready. A test opens the popup, taps
 * a row and compares packets, item counts, toasts and event names with what it expects. Tap clears
 * or marks those records first, so the checks after it see that tap's effects alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "platform/offerwall/OfferwallClient.h"
#include "platform/social/SocialClient.h"
#include "screens/common/UIFreeChargePopup.h"
#include "screens/common/UIFreeChargeSlot.h"
#include "server/Backend.h"
#include "services/analytics/AppEventManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/offerwall/TapjoyManager.h"
#include "tests/screens/common/MenuFixture.h"
#include "ui/UISprite.h"

namespace {

using platform::OfferwallClient;
using Quillmark::GameManager;

class UIFreeChargePopupTest : public test::MenuTest {
 protected:
  explicit UIFreeChargePopupTest(const char* language = "English") : MenuTest(language) {
    // The client is shared by the whole process, so payout settings and recorded calls from an
    // earlier test would carry over. The reset comes before the manager's initialization so that
    // it does not wipe out what that call sets up.
    OfferwallClient::Shared().ResetForTests();
    Quillmark::TapjoyManager::Instance()->initialization();
    platform::SocialClient::Shared().ResetForTests();
    Quillmark::FacebookManager::Instance()->Initialization("123456789012345");
    // Being initialised is reported some frames after the call, so the fixture steps until it
    // holds before a test can tap anything.
    StepUntil([] { return Quillmark::FacebookManager::Instance()->IsInitialized(); });
    StepUntilIdle();
  }
  // Tests leave a payout amount or a failing spend set on the shared client; this keeps them from
  // reaching the next test.
  ~UIFreeChargePopupTest() override { OfferwallClient::Shared().ResetForTests(); }

  UIFreeChargePopup* Open() {
    GameManager::Instance()->Push<UIFreeChargePopup>(Constants::kPREFAB_UI_FREE_CHARGE_POPUP);
    harness.Step(1, kFRAME);
    return Screen<UIFreeChargePopup>();
  }
  // Looks the row up in the open popup, which must therefore be on screen. The result is null for
  // a type with no row, and Tap uses it unchecked.
  UIFreeChargeSlot* Row(kOFFERWALL_TYPE type) {
    for (UIFreeChargeSlot* slot : Screen<UIFreeChargePopup>()->Slots()) {
      if (slot->Type() == type) return slot;
    }
    return nullptr;
  }
  // Taps a row and lets the wall, its payout and the queued analytics finish.
  void Tap(kOFFERWALL_TYPE type) {
    ClearToasts();
    // The result is dropped on purpose: reading the packets empties the record, so a later
    // SentPackets call returns only what this tap sent.
    SentPackets();
    m_EventsBefore = backend.Service().Events().Events().size();
    TapOn(Row(type)->transform().Find("Button")->gameObject());
    harness.Step(16, kFRAME);
    StepUntilIdle();
    harness.RunFor(1.3, kFRAME);
    // Waiting on the cloud client comes last because the frames stepped above can still start
    // requests; events read before they finish could be missed.
    platform::CloudClient::DefaultInstance().WaitIdle();
  }
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    // Starts from the count Tap saved: with 5 events before the tap and 6 after, only index 5 is
    // returned. Before the first Tap the mark is 0, so the whole list comes back.
    const auto events = backend.Service().Events().Events();
    for (size_t i = m_EventsBefore; i < events.size(); ++i) names.push_back(events[i].name);
    return names;
  }

 private:
  size_t m_EventsBefore = 0;
};

TEST_F(UIFreeChargePopupTest, ListsOneRowPerProviderInValueOrderAndClosesByBackKey) {
  UIFreeChargePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Slots().size(), 2u);
  // The suffix is shared by the title and the sprite, so the first row must read "Free Charge 1"
  // and show "freecharge_char1".
  const std::vector<std::pair<kOFFERWALL_TYPE, std::string>> rows = {
      {kOFFERWALL_TYPE::TAPJOY, "1"}, {kOFFERWALL_TYPE::CARROT, "2"}};
  for (size_t i = 0; i < rows.size(); ++i) {
    UIFreeChargeSlot* slot = popup->Slots()[i];
    EXPECT_EQ(slot->Type(), rows[i].first);
    EXPECT_TRUE(slot->CacheGameObject().ActiveSelf());
    EXPECT_EQ(LabelText(slot->transform().Find("Button/Title")->gameObject()),
              "Free Charge " + rows[i].second);
    EXPECT_EQ(slot->transform()
                  .Find("Button/Character")
                  ->gameObject()
                  .GetComponent<ui::UISprite>()
                  ->SpriteName(),
              "freecharge_char" + rows[i].second);
  }
  Capture("free_charge_popup_english");

  popup->OnEscapeEvent();
  harness.Step(1, kFRAME);
  EXPECT_EQ(Screen<UIFreeChargePopup>(), nullptr);
  // The second opening must give two rows again, neither none nor four, which shows that closing
  // returned the old ones.
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Screen<UIFreeChargePopup>()->Slots().size(), 2u) << "rows come back from the pool";
}

TEST_F(UIFreeChargePopupTest, TheTapjoyRowCreditsAConfirmedPayoutOnceAsDia) {
  Open();
  // Later checks are relative to this balance, so the test does not depend on what the account
  // starts with.
  const int32_t diaBefore = DataManager::Instance()->GetUserItemCount(100);
  const std::string tapjoyEvent =
      Quillmark::AppEventManager::GetOfferWallName(kOFFERWALL_TYPE::TAPJOY);

  OfferwallClient::Shared().SetEarnedOnShow(35);
  Tap(kOFFERWALL_TYPE::TAPJOY);
  EXPECT_EQ(SentPackets().size(), 1u);
  // A payout of 35 must show up in the local count and in the stored record alike, from a single
  // packet.
  EXPECT_EQ(DataManager::Instance()->GetUserItemCount(100), diaBefore + 35);
  EXPECT_EQ(Stored("ITEM")["100"]["QTY"], diaBefore + 35);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"You received a reward."});
  EXPECT_EQ(EventNames(), std::vector<std::string>{tapjoyEvent});

  OfferwallClient::Shared().SetEarnedOnShow(0);
  Tap(kOFFERWALL_TYPE::TAPJOY);
  EXPECT_TRUE(SentPackets().empty()) << "nothing earned, nothing credited";
  EXPECT_TRUE(Toasts().empty());
  // The event is logged for opening the wall, so it appears even when the payout is zero.
  EXPECT_EQ(EventNames(), std::vector<std::string>{tapjoyEvent});

  OfferwallClient::Shared().SetEarnedOnShow(20);
  OfferwallClient::Shared().SetSpendFails(true);
  Tap(kOFFERWALL_TYPE::TAPJOY);
  EXPECT_TRUE(SentPackets().empty()) << "a failed spend credits nothing";
  // The balance stays at 35 above the start, not 55: the 20 earned here is not credited while the
  // spend fails.
  EXPECT_EQ(DataManager::Instance()->GetUserItemCount(100), diaBefore + 35);
}

TEST_F(UIFreeChargePopupTest, TheCarrotRowOpensNothing) {
  Open();
  // The log can already hold calls from the fixture's setup, so the test compares it with a
  // snapshot instead of expecting it to be empty.
  const std::vector<std::string> calls = OfferwallClient::Shared().Calls();
  Tap(kOFFERWALL_TYPE::CARROT);
  EXPECT_EQ(OfferwallClient::Shared().Calls(), calls);
  EXPECT_TRUE(SentPackets().empty());
  EXPECT_TRUE(EventNames().empty());
}

class UIFreeChargePopupKoreanTest : public UIFreeChargePopupTest {
 protected:
  UIFreeChargePopupKoreanTest() : UIFreeChargePopupTest("Korean") {}
};

TEST_F(UIFreeChargePopupKoreanTest, RowTitlesAreInKorean) {
  Open();
  EXPECT_EQ(LabelText(Row(kOFFERWALL_TYPE::TAPJOY)->transform().Find("Button/Title")->gameObject()),
            "무료 충전소 1");
  Capture("free_charge_popup_korean");
}

}  // namespace
