/*
 * Checks the overlay that blocks touches while something is waiting. Busy events and direct
 * UpdateState calls switch single sources on and off, and the overlay object is active as long as
 * one of them waits. Its spinner appears only after a short delay, so quick requests do not make
 * it flicker.
 */
#include "framework/widgets/UIBaseNetworkProgress.h"

#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Templates.h"
#include "framework/screens/GameManager.h"
#include "tests/framework/WidgetFixture.h"

namespace {

using namespace Quillmark;

// The overlay as the game's subclass wires it: two busy events of its own.
class TestNetworkProgress : public UIBaseNetworkProgress {
  QM_COMPONENT(TestNetworkProgress)

 public:
  // Static events outlive the overlay that listens to them, so a subscription left behind would
  // point to a destroyed object in the next test.
  inline static engine::Event<bool> Downloads;
  inline static engine::Event<bool> Backend;

 protected:
  engine::Event<bool>* DownloadBusyEvent() override { return &Downloads; }
  engine::Event<bool>* BackendBusyEvent() override { return &Backend; }
};

class UIBaseNetworkProgressTest : public test::WidgetTest {
 protected:
  UIBaseNetworkProgressTest() {
    engine::ComponentRegistry::Instance().Add<TestNetworkProgress>();
    engine::Json overlay =
        *engine::Resources::Shared().LoadTemplate("Prefabs/UI/Common/UINetworkProgress");
    // Puts the test class in place of the component type named by the template. The change is made
    // on a copy, before anything is created from it.
    overlay["components"][1]["type"] = "TestNetworkProgress";
    engine::GameObject* object = engine::Templates::InstantiateJson(overlay, nullptr);
    progress = object->GetComponent<TestNetworkProgress>();
    progress->Initialization();
  }

  // An active overlay object is what catches the touches, whether or not the spinner is showing.
  bool Blocking() const { return progress->CacheGameObject().ActiveSelf(); }

  TestNetworkProgress* progress = nullptr;
};

TEST_F(UIBaseNetworkProgressTest, StartsHiddenAndNeverBecomesTheTopLayer) {
  EXPECT_FALSE(Blocking());
  EXPECT_FALSE(progress->IsTopCheckable);
  EXPECT_TRUE(progress->IsEscapeEvent);
}

TEST_F(UIBaseNetworkProgressTest, AShortWaitBlocksTouchesWithoutShowingTheSpinner) {
  TestNetworkProgress::Backend.Raise(true);
  EXPECT_TRUE(Blocking());
  harness.Step(1, 0.1f);
  EXPECT_FALSE(progress->IsContentShown());
  TestNetworkProgress::Backend.Raise(false);
  EXPECT_FALSE(Blocking());
  // Runs past the delay after the wait has ended, to show that the pending spinner was cancelled
  // and does not appear late.
  harness.Step(2, 0.1f);
  EXPECT_FALSE(progress->IsContentShown());
}

TEST_F(UIBaseNetworkProgressTest, TheSpinnerShowsOnceTheWaitOutlastsTheDelay) {
  TestNetworkProgress::Downloads.Raise(true);
  harness.Step(1, 0.1f);
  EXPECT_FALSE(progress->IsContentShown());
  // The spinner is hidden after 0.1 s and shown after 0.2 s, so the delay ends between the two
  // steps.
  harness.Step(1, 0.1f);
  EXPECT_TRUE(progress->IsContentShown());
  TestNetworkProgress::Downloads.Raise(true);
  EXPECT_TRUE(progress->IsContentShown()) << "showing again while shown changes nothing";
}

TEST_F(UIBaseNetworkProgressTest, ItStaysWhileAnyOfItsSourcesWaits) {
  TestNetworkProgress::Downloads.Raise(true);
  // The sources are tracked separately: ending the download must not end the wait of the request
  // queue.
  progress->UpdateState(UIBaseNetworkProgress::kSOURCE::RequestQueue, true);
  TestNetworkProgress::Downloads.Raise(false);
  EXPECT_TRUE(Blocking());
  progress->UpdateState(UIBaseNetworkProgress::kSOURCE::RequestQueue, false);
  EXPECT_FALSE(Blocking());
}

TEST_F(UIBaseNetworkProgressTest, TheDownloadQueueCanBeLetGoAndFollowedAgain) {
  progress->Notify(UIBaseNetworkProgress::kNOTIFY::DisconnectDownloadProgress);
  // While disconnected the event has no effect on the overlay. After connecting, the event is
  // raised again to make it block.
  TestNetworkProgress::Downloads.Raise(true);
  EXPECT_FALSE(Blocking());
  progress->Notify(UIBaseNetworkProgress::kNOTIFY::ConnectDownloadProgress);
  TestNetworkProgress::Downloads.Raise(true);
  EXPECT_TRUE(Blocking());
}

TEST_F(UIBaseNetworkProgressTest, DisposingLetsGoOfBothEvents) {
  progress->DisposeObject();
  EXPECT_FALSE(TestNetworkProgress::Downloads.HasSubscribers());
  EXPECT_FALSE(TestNetworkProgress::Backend.HasSubscribers());
}

}  // namespace
