/*
 * Follows analytics events from the call or touch that causes them to the test backend's log, and
 * compares their names and parameters as text. Events wait in the event manager's queue and leave
 * one at a time at an interval, so tests run the harness clock before they look. The fixture's
 * Events helper returns what has arrived since its last call, which means that calling it and
 * dropping the result clears the log before a check. The social client has to be started first, or
 * events are dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "platform/adverts/AdvertClient.h"
#include "platform/social/SocialClient.h"
#include "screens/bag/UIBag.h"
#include "screens/common/UIBaseNoticeSlot.h"
#include "screens/common/UIBottomBar.h"
#include "screens/common/UIBottomBarSlot.h"
#include "screens/common/UINotice.h"
#include "screens/common/UITopBar.h"
#include "screens/config/UIConfig.h"
#include "screens/lobby/UILobby.h"
#include "screens/mail/UIMail.h"
#include "screens/shop/UIShop.h"
#include "screens/shop/UIShopSlot.h"
#include "screens/state/UIStatWarningPopup.h"
#include "screens/store/UIStore.h"
#include "server/Backend.h"
#include "services/analytics/AppEventManager.h"
#include "services/analytics/FacebookManager.h"
#include "tests/screens/common/MenuFixture.h"

namespace {

using Quillmark::AppEventManager;
using Quillmark::FacebookManager;
using Quillmark::GameManager;

// The progress block of a new guest: 0 dia, 1000 coin, the basic clothes.
const std::string kNEW_GUEST_PROGRESS =
    R"("saw_ending":0,"have_dia":0,"have_coin":1000,"have_costume":1,)"
    R"("costume_wear":"shop_basic_clothes","have_perform":0,"perform_reward":0)";

class AnalyticsEventsTest : public test::MenuTest {
 protected:
  // The social client is reset and started again, and the test waits until it is ready, as events
  // logged earlier would be dropped. The last call skips what has been logged so far.
  AnalyticsEventsTest() {
    platform::SocialClient::Shared().ResetForTests();
    FacebookManager::Instance()->Initialization("123456789012345");
    StepUntil([] { return FacebookManager::Instance()->IsInitialized(); });
    Events();
  }

  // Events the backend logged since the last call, as "name params" lines; the queue is
  // given the seconds to send what waits.
  std::vector<std::string> Events(double waitSeconds = 0) {
    // The order matters: running the clock lets the queue hand events to the cloud client, and
    // WaitIdle then waits until that client has delivered them. Reading the backend before that
    // could miss an event.
    if (waitSeconds > 0) harness.RunFor(waitSeconds, kFRAME);
    platform::CloudClient::DefaultInstance().WaitIdle();
    std::vector<std::string> lines;
    const auto events = backend.Service().Events().Events();
    // Starts where the last call stopped, so an event is returned once.
    for (size_t i = m_Seen; i < events.size(); ++i) {
      lines.push_back(events[i].name + " " + events[i].params.dump());
    }
    m_Seen = events.size();
    return lines;
  }

  // Finds the shop slot showing the item, or null when no slot does.
  UIShopSlot* ShopRow(int32_t itemCode) {
    for (UIShopSlot* slot : harness.scene().FindObjectsOfType<UIShopSlot>()) {
      if (slot->ItemCode() == itemCode) return slot;
    }
    return nullptr;
  }

 private:
  // How many of the backend's events earlier calls have returned or skipped.
  size_t m_Seen = 0;
};

TEST_F(AnalyticsEventsTest, QueuedEventsLeaveOneEveryIntervalAndImmediateOnesAtOnce) {
  AppEventManager::Instance()->Lobby();
  AppEventManager::Instance()->ButtonEventLog(AppEventManager::kBUTTON_TYPE::Play);
  // The interval lies between 1.1 s and 1.22 s: nothing has left here, and 0.12 s later the first
  // event has. The second event needs a whole further interval. This is why other tests wait 1.3 s
  // for one event.
  EXPECT_TRUE(Events(1.1).empty()) << "nothing leaves before the interval";
  EXPECT_EQ(Events(0.12), std::vector<std::string>{"Lobby {" + kNEW_GUEST_PROGRESS + "}"});
  EXPECT_EQ(Events(1.2),
            std::vector<std::string>{R"(Lobby_button_click {"type":"play","schedule_day":0,)" +
                                     kNEW_GUEST_PROGRESS + "}"});
  // The immediate flag skips the queue, so no time has to pass. EventLog sends just the parameters
  // it is given, without the progress block.
  AppEventManager::Instance()->EventLog("Now", {{"n", std::int64_t{1}}}, true);
  EXPECT_EQ(Events(), std::vector<std::string>{R"(Now {"n":1})"});
}

TEST_F(AnalyticsEventsTest, EventsWaitForTheSocialClientAndRespectConsent) {
  platform::SocialClient::Shared().ResetForTests();
  AppEventManager::Instance()->Lobby();
  // The wait of 2.5 s spans two intervals, so an event that was merely late would show up.
  EXPECT_TRUE(Events(2.5).empty()) << "dropped while the client is not started";

  FacebookManager::Instance()->Initialization("123456789012345");
  StepUntil([] { return FacebookManager::Instance()->IsInitialized(); });
  platform::CloudClient::DefaultInstance().SetAnalyticsConsent(false, false);
  Events();
  AppEventManager::Instance()->Lobby();
  EXPECT_TRUE(Events(2.5).empty()) << "kept home without consent";
  // Consent belongs to the shared client, so it is given again before the test ends.
  platform::CloudClient::DefaultInstance().SetAnalyticsConsent(true, true);
}

TEST_F(AnalyticsEventsTest, EachButtonSendsItsTypeText) {
  using kBUTTON_TYPE = AppEventManager::kBUTTON_TYPE;
  // Ad, Bag and a value outside the enum have an empty text, but their events are still sent.
  const std::vector<std::pair<kBUTTON_TYPE, std::string>> cases = {
      {kBUTTON_TYPE::Offer, "offer"},
      {kBUTTON_TYPE::Gallery, "gallery"},
      {kBUTTON_TYPE::Perform, "perform"},
      {kBUTTON_TYPE::Ad, ""},
      {kBUTTON_TYPE::Dia, "dia"},
      {kBUTTON_TYPE::Coin, "coin"},
      {kBUTTON_TYPE::Mail, "mail"},
      {kBUTTON_TYPE::State, "state"},
      {kBUTTON_TYPE::Bag, ""},
      {kBUTTON_TYPE::Costume, "costume"},
      {kBUTTON_TYPE::Store, "store"},
      {kBUTTON_TYPE::Play, "play"},
      {kBUTTON_TYPE::Setting, "setting"},
      {kBUTTON_TYPE::StateDanger, "state danger"},
      {static_cast<kBUTTON_TYPE>(99), ""}};
  for (const auto& [type, text] : cases) {
    AppEventManager::Instance()->ButtonEventLog(type);
    const std::vector<std::string> sent = Events(1.3);
    // Stops the test if the event is missing, as the next line reads the first element.
    ASSERT_EQ(sent.size(), 1u) << text;
    EXPECT_EQ(sent[0], R"(Lobby_button_click {"type":")" + text + R"(","schedule_day":0,)" +
                           kNEW_GUEST_PROGRESS + "}");
  }
}

TEST_F(AnalyticsEventsTest, AShopPurchaseReportsItsRowAndCurrencyOnceItSucceeds) {
  // Item 100 is counted as have_dia and item 101 as have_coin in the events.
  Own({{100, 10}, {101, 1000}});
  Events();
  GameManager::Instance()->Push<UIShop>(Constants::kPREFAB_UI_SHOP);
  harness.Step(1, kFRAME);
  TapOn(ShopRow(501)->CacheGameObject());
  TapOn<UIShop>("Buy");
  EXPECT_TRUE(Events().empty()) << "nothing before the purchase's reply";
  StepUntilIdle();
  // The event carries the balance after the purchase: row 501 costs 80 coins, so 1000 becomes 920.
  EXPECT_EQ(Events(1.3), std::vector<std::string>{
                             R"(Coin_use {"payment_type":"shop_can","schedule_day":0,)"
                             R"("saw_ending":0,"have_dia":10,"have_coin":920,"have_costume":1,)"
                             R"("costume_wear":"shop_basic_clothes","have_perform":0,)"
                             R"("perform_reward":0})"});
  TapOn(ShopRow(503)->CacheGameObject());
  TapOn<UIShop>("Buy");
  StepUntilIdle();
  const std::vector<std::string> sent = Events(1.3);
  ASSERT_EQ(sent.size(), 1u) << ::testing::PrintToString(sent);
  // A search backwards from position 0 can match only at the start, so this compares the beginning
  // of the event and leaves out the progress block.
  EXPECT_EQ(sent[0].rfind(R"(Dia_use {"payment_type":"shop_firstaid")", 0), 0u) << sent[0];
}

TEST_F(AnalyticsEventsTest, ScheduleEventsNameThePlannedRowsInSlotOrderOrAreDropped) {
  using kRESURRECTION_TYPE = AppEventManager::kRESURRECTION_TYPE;
  // The slots are written out of order on purpose. Sorted by ORDER they give rows 1001, 1002 and
  // 1003, and ORDER 0 becomes schedule_1.
  Change(R"({"DATE": 4, "SCHEDULE_LIST": {"a": {"INDEX": 1003, "ORDER": 2},)"
         R"( "b": {"INDEX": 1001, "ORDER": 0}, "c": {"INDEX": 1002, "ORDER": 1}}})");
  Events();
  const std::string plan =
      R"("schedule_day":4,"schedule_1":"schedule_1001","schedule_2":"schedule_1002",)"
      R"("schedule_3":"schedule_1003",)";
  // False reports the start of the schedule and true its finish, both with the same plan.
  AppEventManager::Instance()->Schedule(false);
  EXPECT_EQ(Events(1.3),
            std::vector<std::string>{"Schedule_start {" + plan + kNEW_GUEST_PROGRESS + "}"});
  AppEventManager::Instance()->Schedule(true);
  EXPECT_EQ(Events(1.3),
            std::vector<std::string>{"Schedule_finish {" + plan + kNEW_GUEST_PROGRESS + "}"});
  AppEventManager::Instance()->GameOver("death_cold", kRESURRECTION_TYPE::CoinResurrection);
  EXPECT_EQ(Events(1.3), std::vector<std::string>{R"(Game_over {"game_over_type":"death_cold",)"
                                                  R"("resurrection_type":"CoinResurrection",)" +
                                                  plan + kNEW_GUEST_PROGRESS + "}"});

  Change(R"({"SCHEDULE_LIST": {"a": {"INDEX": 99999, "ORDER": 2}}})");
  AppEventManager::Instance()->Schedule(false);
  EXPECT_TRUE(Events(2.5).empty()) << "a slot without its table row sends nothing";
}

// Two clocks are involved: the registry's, which a sign-in sets back, and the event manager's,
// which must go on. The test waits for the first to drop below 1 s, so the reset has surely
// happened before the second is read.
TEST_F(AnalyticsEventsTest, PlayTimeGoesOnAcrossASignOutAndASignIn) {
  AppEventManager::Instance()->Initialization();
  harness.RunFor(2.0, kFRAME);
  const double before = AppEventManager::Instance()->GetPlayTime();
  EXPECT_GE(before, 2.0);
  platform::CloudClient::DefaultInstance().SignOut();
  network->ReqLogin(kLOGIN_TYPE::Guest);
  // The sign-in sets the registry's play clock back.
  StepUntil([] { return GameManager::Instance()->GetPlayTime() < 1.0f; });
  EXPECT_GE(AppEventManager::Instance()->GetPlayTime(), before);
  harness.RunFor(1.0, kFRAME);
  // The time before the sign-out was at least 2 s, so about 3 s or more is expected. A clock
  // restarted by the sign-in would read about 1 s and fail.
  EXPECT_NEAR(AppEventManager::Instance()->GetPlayTime(), before + 1.0, 0.5);
}

TEST_F(AnalyticsEventsTest, TheLobbyAdvertPaysOnceWhenRewardedAndNothingWhenItFails) {
  LoadPictureBundles();
  Change(R"({"TUTORIAL": {"1": {"TYPE": 1}}, "NAME": "Ari"})");
  GameManager::Instance()->Push<UILobby>(Constants::kPREFAB_UI_LOBBY);
  harness.Step(1, kFRAME);
  ASSERT_NE(Screen<UILobby>(), nullptr);
  ASSERT_TRUE(Screen<UILobby>()->AdCountdown().IsReady()) << "a new player's reward is ready";
  ClearToasts();
  // Packets and events caused by opening the lobby are dropped here, so the checks below see what
  // the taps cause.
  SentPackets();
  Events(1.3);

  platform::AdvertClient::Shared().SetNextOutcome(platform::ShowOutcome::FailedToDisplay);
  TapOn<UILobby>("Ad");
  // The advert is waited for and the lobby gets three frames to react. Without both, an empty
  // packet list would prove nothing.
  platform::AdvertClient::Shared().WaitForPending();
  harness.Step(3, kFRAME);
  EXPECT_TRUE(SentPackets().empty()) << "a failed advert pays nothing";
  // The tap is logged even though the advert fails. Its type is empty, as for the Ad button above.
  EXPECT_EQ(Events(1.3), std::vector<std::string>{R"(Lobby_button_click {"type":"",)"
                                                  R"("schedule_day":0,)" +
                                                  kNEW_GUEST_PROGRESS + "}"});

  platform::AdvertClient::Shared().SetNextOutcome(platform::ShowOutcome::Rewarded);
  TapOn<UILobby>("Ad");
  // The toast marks the end of the reward, so the packet and the new count are read after it.
  StepUntil([this] { return !Toasts().empty(); });
  std::vector<engine::Json> sent = SentPackets();
  ASSERT_EQ(sent.size(), 1u);
  // The count stored by the backend and the one held by the game must agree. A new guest starts
  // with none of item 100, so a count above zero comes from the advert.
  EXPECT_EQ(Stored("ITEM")["100"]["QTY"], DataManager::Instance()->GetUserItemCount(100));
  EXPECT_GT(DataManager::Instance()->GetUserItemCount(100), 0);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"You received a reward."});
  EXPECT_FALSE(Screen<UILobby>()->AdCountdown().IsReady()) << "the wait starts again";
  ClearToasts();

  // The last reward started the wait again, so this tap must not pay.
  TapOn<UILobby>("Ad");
  platform::AdvertClient::Shared().WaitForPending();
  harness.Step(3, kFRAME);
  EXPECT_TRUE(SentPackets().empty()) << "nothing while the wait runs";
}

// Runs a table of touches one after another in the same scene. A case that opens a screen has to
// close it again, because the next case starts from what is left.
TEST_F(AnalyticsEventsTest, BarsNoticeBoardAndStatWarningSendTheirEventsWhenTouched) {
  const auto button = [](const std::string& type) {
    return R"(Lobby_button_click {"type":")" + type + R"(","schedule_day":0,)" +
           kNEW_GUEST_PROGRESS + "}";
  };
  const auto banner = [](const std::string& name, const char* isClosed) {
    return R"(Ingame_banner {"banner_click":")" + name + R"(","popup_close":")" + isClosed +
           R"(","play_time":0})";
  };
  const auto topBar = [] { return GameManager::Instance()->GetObject<UITopBar>(); };
  // Touches the tab of the given type. A missing tab is reported as a failure, but the remaining
  // touches go on.
  const auto bottomTab = [this](UIBottomBar::kBTN_TYPE type) {
    for (UIBottomBarSlot* slot : harness.scene().FindObjectsOfType<UIBottomBarSlot>()) {
      if (slot->Type() == type) return slot->OnTouchBtn();
    }
    ADD_FAILURE() << "no bottom-bar tab";
  };
  const auto openNotice = [](std::vector<NoticeData> notices) {
    // The notices are captured by value, so the callback that fills the board has its own list.
    GameManager::Instance()->Push<UINotice>(
        [notices](UINotice* board) { board->UpdateUI(notices, 0); },
        Constants::kPREFAB_UI_COMMON_NOTICE);
  };
  struct Case {
    const char* name;
    std::function<void()> touch;
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {"top-bar dia, then again with the store open",
       [&] {
         topBar()->OnTouchDia();
         // With the store open already, the second touch must not log another event, so one is
         // expected.
         topBar()->OnTouchDia();
         GameManager::Instance()->Pop<UIStore>();
       },
       {button("dia")}},
      {"top-bar coin",
       [&] {
         topBar()->OnTouchCoin();
         GameManager::Instance()->Pop<UIStore>();
       },
       {button("coin")}},
      {"top-bar mail",
       [&] {
         topBar()->OnTouchMail();
         GameManager::Instance()->Pop<UIMail>();
       },
       {button("mail")}},
      {"top-bar settings",
       [&] {
         topBar()->OnTouchConfig();
         GameManager::Instance()->Pop<UIConfig>();
       },
       {button("setting")}},
      {"bottom-bar tabs",
       [&] {
         // Five tabs give four events: Lobby sends none, Bag sends an empty type and Shop is
         // logged as "store".
         for (UIBottomBar::kBTN_TYPE type :
              {UIBottomBar::kBTN_TYPE::State, UIBottomBar::kBTN_TYPE::Bag,
               UIBottomBar::kBTN_TYPE::Costume, UIBottomBar::kBTN_TYPE::Shop,
               UIBottomBar::kBTN_TYPE::Lobby})
           bottomTab(type);
       },
       {button("state"), button(""), button("costume"), button("store")}},
      {"notice board closing at once without notices",
       [&] { openNotice({}); },
       {banner("", "yes")}},
      {"notice touched, then the board closed",
       [&] {
         NoticeData spring;
         spring.APP_EVENT = "English_spring";
         spring.IMAGE_PATH = "notice/spring.png";
         openNotice({spring});
         UINotice* board = GameManager::Instance()->GetObject<UINotice>();
         // A failed assertion leaves this lambda alone, so the later cases still run.
         ASSERT_NE(board, nullptr);
         ASSERT_EQ(board->Slots().size(), 1u);
         // Touching the notice logs its APP_EVENT, and closing the board logs a second event with
         // an empty name.
         board->Slots().front()->OnBtn();
         board->OnEscapeEvent();
       },
       {banner("English_spring", "no"), banner("", "no")}},
      {"stat warning's bag button with necessities",
       [&] {
         // Item 501 puts a necessity in the bag. It doesn't change the progress block, so the
         // expected texts still hold.
         Own({{501, 1}});
         Events();
         GameManager::Instance()->Push<UIStatWarningPopup>(
             Constants::kPREFAB_UI_STATE_WARNING_POPUP);
         GameManager::Instance()->GetObject<UIStatWarningPopup>()->OnTouchBag();
         GameManager::Instance()->Pop<UIBag>();
       },
       {button("state danger"), button("")}},
  };
  GameManager::Instance()->Push<UITopBar>(Constants::kPREFAB_UI_COMMON_TOP_BAR);
  GameManager::Instance()->Push<UIBottomBar>(Constants::kPREFAB_UI_COMMON_BOTTOM_BAR);
  harness.Step(1, kFRAME);
  // Clears out whatever opening the two bars has queued.
  Events(2.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.touch();
    harness.Step(1, kFRAME);
    // Waits one interval for each expected event and one more, so that an extra event would be
    // caught. Four events give 6.5 s.
    EXPECT_EQ(Events(1.3 * static_cast<double>(c.sent.size() + 1)), c.sent);
  }
}

}  // namespace
