/*
 * Follows rewarded videos and interstitials through the advert manager, from the first load to the
 * callback, with a scripted advert client behind it. A test sets how loads and shows will end,
 * starts the manager, then steps frames until the callback reports. Alongside the callbacks the
 * fixture records the busy signal, which has to end whenever it began. The client is shared by the
 * whole process, so it is reset around each test.
 */
#include "services/adverts/AppLovinManager.h"

#include <optional>
#include <vector>

#include "platform/adverts/AdvertClient.h"
#include "tests/services/ServiceFixture.h"

namespace Quillmark {
namespace {

using kSTATE = AppLovinManager::kSTATE;
using platform::AdvertClient;
using platform::ShowOutcome;

class AppLovinManagerTest : public test::ServiceTest {
 protected:
  AppLovinManagerTest() {
    harness.SetWorkers(test::Workers::Stepped);
    AdvertClient::Shared().ResetForTests();
    FollowBusySignal();
  }
  ~AppLovinManagerTest() override { AdvertClient::Shared().ResetForTests(); }

  AppLovinManager& Start() {
    AppLovinManager& manager = *AppLovinManager::Instance();
    manager.Initialization();
    // Counts load requests, not finished loads, so the wait also ends when loads are set to fail.
    // The two extra steps let their results arrive.
    StepUntil([] { return AdvertClient::Shared().CountCalls("Load ") >= 2; });
    harness.Step(2);
    return manager;
  }

  // Shows a rewarded video and steps until it reports; the states it reported.
  std::vector<kSTATE> Watch(AppLovinManager& manager) {
    // Collects every state instead of the last one, and steps on after the first, so that a second
    // report for the same video would make the comparison fail.
    std::vector<kSTATE> states;
    manager.ShowRewardedVideo([&states](kSTATE state) { states.push_back(state); });
    StepUntil([&states] { return !states.empty(); });
    harness.Step(2);
    return states;
  }

  // Disposing the manager drops the busy signal's handlers.
  void FollowBusySignal() {
    m_Busy = AppLovinManager::OnConnect.Subscribe([this](bool busy) { busy_.push_back(busy); });
  }

  std::vector<bool> busy_;

 private:
  // Declared after busy_ and therefore destroyed before it; the handler it holds writes to that
  // vector.
  engine::Connection m_Busy;
};

TEST_F(AppLovinManagerTest, EachRewardedEndingReportsOneStateEndsTheBusySignalAndReloads) {
  struct Case {
    bool loads;
    ShowOutcome outcome;
    kSTATE expected;
  };
  // In the last case nothing loads, so its Rewarded outcome is never reached and the state must be
  // Failed.
  for (const Case& c : {Case{true, ShowOutcome::Rewarded, kSTATE::Rewarded},
                        Case{true, ShowOutcome::Closed, kSTATE::Cancel},
                        Case{true, ShowOutcome::FailedToDisplay, kSTATE::FailedToDisplay},
                        Case{false, ShowOutcome::Rewarded, kSTATE::Failed}}) {
    SCOPED_TRACE(static_cast<int>(c.expected));
    AdvertClient& client = AdvertClient::Shared();
    // The reset comes first and the settings before Start, because Start already issues the first
    // loads.
    client.ResetForTests();
    client.SetLoadSucceeds(c.loads);
    client.SetNextOutcome(c.outcome);
    AppLovinManager& manager = Start();
    // Drops signals from the start-up, so that front() and back() belong to this video alone.
    busy_.clear();
    EXPECT_EQ(Watch(manager), std::vector<kSTATE>{c.expected});
    ASSERT_FALSE(busy_.empty());
    EXPECT_TRUE(busy_.front());
    EXPECT_FALSE(busy_.back()) << "the busy overlay ends";
    EXPECT_EQ(AppLovinManager::IsNotRewardState(c.expected), c.expected != kSTATE::Rewarded);

    // Lets the reload succeed in the failed-load case as well.
    client.SetLoadSucceeds(true);
    // Six steps make 1.5 s, so a step is 0.25 s: four cover the one-second delay and two are left
    // for the load to finish.
    harness.Step(6);  // 1.5 s
    EXPECT_TRUE(client.IsReady(platform::AdFormat::Rewarded, "8c2e6b4a91d07f35"))
        << "the next video loads a second later";
    // Each case needs a fresh manager, and disposing this one also drops the subscription, which
    // is renewed for the next round.
    manager.DisposeObject();
    FollowBusySignal();
  }
}

TEST_F(AppLovinManagerTest, BeforeTheClientStartsNothingIsShownAndNoAdsPaysAtOnce) {
  AppLovinManager& manager = *AppLovinManager::Instance();
  std::optional<kSTATE> state;
  // No frame is stepped before the check, so the callback has to run inside the call.
  manager.ShowRewardedVideo([&state](kSTATE given) { state = given; });
  EXPECT_EQ(state, kSTATE::NotInit);
  bool closed = false;
  manager.ShowInterstitial([&closed] { closed = true; });
  // An interstitial that can't be shown still reports itself closed; a caller that waits for the
  // callback would otherwise hang.
  EXPECT_TRUE(closed);

  Start();
  // With adverts switched off the player gets the reward without a video, under a state of its
  // own, and the client is never asked to show anything.
  manager.SetAdsIgnore(true);
  manager.ShowRewardedVideo([&state](kSTATE given) { state = given; });
  EXPECT_EQ(state, kSTATE::FreeRewarded);
  closed = false;
  manager.ShowInterstitial([&closed] { closed = true; });
  EXPECT_TRUE(closed);
  EXPECT_EQ(AdvertClient::Shared().CountCalls("Show "), 0u);
  EXPECT_TRUE(busy_.empty()) << "nobody waits";
}

TEST_F(AppLovinManagerTest, AnInterstitialShowsOnceItIsLoadedAndClosesOnce) {
  AdvertClient& client = AdvertClient::Shared();
  client.SetLoadSucceeds(false);
  AppLovinManager& manager = Start();
  EXPECT_FALSE(manager.IsReadyInterstitialAd());
  client.SetLoadSucceeds(true);
  harness.Step(6);
  EXPECT_TRUE(manager.IsReadyInterstitialAd()) << "a failed load is retried";

  int closes = 0;
  manager.ShowInterstitial([&closes] { ++closes; });
  StepUntil([&closes] { return closes > 0; });
  // Gives a second close time to arrive before the count is checked.
  harness.Step(3);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(client.CountCalls("Show "), 1u);
}

TEST_F(AppLovinManagerTest, ASecondSignInAttachesAtOnceSoTheBusySignalEnds) {
  AppLovinManager& manager = Start();
  // Detaching leaves the client initialised, so the next Initialization can't wait for a start-up
  // to attach the handlers. Without them the video would end unheard and the busy signal would
  // stay on.
  manager.DetachHandlers();  // sign-out
  manager.Initialization();  // the client is initialised: no second start
  EXPECT_EQ(AdvertClient::Shared().CountCalls("Initialize"), 1u);
  EXPECT_EQ(Watch(manager), std::vector<kSTATE>{kSTATE::Rewarded});
  EXPECT_FALSE(busy_.back());
}

TEST_F(AppLovinManagerTest, TheSdkKeyReachesTheClientButNeverTheCallLog) {
  Start();
  // The client tells only whether it holds a key, so the check needs no access to the value.
  EXPECT_TRUE(AdvertClient::Shared().HasSdkKey());
  for (const std::string& call : AdvertClient::Shared().Calls())
    EXPECT_EQ(call.find("PtYgjmUh"), std::string::npos) << call;
}

}  // namespace
}  // namespace Quillmark
