/*
 * Checks the network overlay by raising the busy events of four services directly, with no real
 * request, download, advert or offer wall behind them. The overlay has to appear as soon as one
 * source is busy and stay until the last one is done. The events are shared beyond a single test,
 * so the fixture lowers them all when it ends.
 */
#include "screens/common/UINetworkProgress.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/Constants.h"
#include "content/packet/PacketManager.h"
#include "services/adverts/AppLovinManager.h"
#include "services/firebase/FirebaseManager.h"
#include "services/offerwall/TapjoyManager.h"
#include "tests/screens/common/HudFixture.h"

namespace {

using Quillmark::GameManager;

struct BusySource {
  const char* name;
  // Refers to the service's own event, so raising it reaches the overlay's subscription.
  engine::Event<bool>& event;
};

// Every busy signal the game's overlay follows.
std::vector<BusySource> BusySources() {
  return {{"backend request", Quillmark::FirebaseManager::OnConnect},
          {"bundle download", Quillmark::PacketManager::OnConnect()},
          {"advert", Quillmark::AppLovinManager::OnConnect},
          {"offer wall", Quillmark::TapjoyManager::OnConnect}};
}

class UINetworkProgressTest : public test::HudTest {
 protected:
  UINetworkProgressTest() {
    // Pushing only creates the overlay; it stays inactive until a source reports busy, as the
    // first test asserts.
    GameManager::Instance()->Push<UINetworkProgress>(Constants::kPREFAB_UI_COMMON_NETWORK_PROGRESS);
  }
  ~UINetworkProgressTest() override {
    // Runs even when a test stops at a failed assertion, so no source is left busy for the next
    // one.
    for (const BusySource& source : BusySources()) source.event.Raise(false);
  }

  bool Shown() const { return GameManager::Instance()->IsActive<UINetworkProgress>(); }
};

TEST_F(UINetworkProgressTest, ShowsWhileEachSourceIsBusyAndHidesWhenItIsDone) {
  ASSERT_FALSE(Shown());
  for (const BusySource& source : BusySources()) {
    SCOPED_TRACE(source.name);
    source.event.Raise(true);
    EXPECT_TRUE(Shown());
    // The overlay is active at once, but its content appears only after some frames.
    harness.Step(2, kFRAME);
    EXPECT_TRUE(Screen<UINetworkProgress>()->IsContentShown()) << "the spinner after the delay";
    source.event.Raise(false);
    EXPECT_FALSE(Shown());
  }
}

TEST_F(UINetworkProgressTest, StaysUpWhileAnySourceIsStillBusy) {
  const std::vector<BusySource> sources = BusySources();
  // With all four raised, the overlay must survive the first three being lowered and hide on the
  // fourth.
  for (const BusySource& source : sources) source.event.Raise(true);
  for (size_t done = 0; done < sources.size(); ++done) {
    EXPECT_TRUE(Shown()) << sources[done].name << " is still busy";
    sources[done].event.Raise(false);
  }
  EXPECT_FALSE(Shown());
}

}  // namespace
