/*
 * Checks that a simulated tap succeeds only where a player's tap would reach the button. Buttons
 * are built under a screen object and seen by a UICamera. CheckTap turns a button's place into a
 * screen point or gives a refusal text, and TapOn looks a button up by its path and sends the tap
 * through the input. Further tests cover ButtonsCalling, which searches a screen for buttons by
 * handler name, and the lookup of open popups and screens.
 */
#include "framework/screens/ScreenTaps.h"

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/templates/MethodTarget.h"
#include "engine/templates/Templates.h"
#include "framework/pool/PoolManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/screens/ScreenLookup.h"
#include "framework/widgets/UIBaseNetworkProgress.h"
#include "tests/framework/WidgetFixture.h"
#include "tests/support/TapOn.h"
#include "ui/BoxCollider.h"
#include "ui/UIButton.h"
#include "ui/UICamera.h"
#include "ui/UISprite.h"

namespace {

using namespace Quillmark;

// A screen whose tap handlers count, and a slot that answers methods of its own.
class CountingScreen : public SLayer, public engine::MethodTarget {
  QM_COMPONENT(CountingScreen)

 public:
  // Records the method name in place of running anything, and returns true to report the call as
  // answered. Each instance keeps its own list, so calls to the slot do not show up in the list of
  // the screen.
  bool InvokeMethod(const std::string& method, const engine::MethodArgument&) override {
    calls.push_back(method);
    return true;
  }
  std::vector<std::string> calls;
};

// The members are public because the case lambdas below reach them through a ScreenTapsTest
// reference. C++ does not let a derived test use protected members that way.
class ScreenTapsTest : public test::WidgetTest {
 public:
  ScreenTapsTest() {
    harness.scene().CreateObject("Camera")->AddComponent<ui::UICamera>();
    screen = harness.scene().CreateObject("Screen")->AddComponent<CountingScreen>();
    // The slot is a child of the screen with a CountingScreen of its own, which gives the tests a
    // handler target that lies inside the screen without being the screen itself.
    slot = harness.scene().CreateObject("Slot", &screen->CacheGameObject());
    slot->AddComponent<CountingScreen>();
  }

  // A 100 by 100 button at the world point, drawn at the depth, calling the target's method.
  engine::GameObject* AddButton(const std::string& name, engine::Vec2 at, int depth,
                                engine::GameObject* target, const std::string& method) {
    // The button is placed under the screen whatever its target is, so its path is "Screen/" plus
    // the name. This lets a test give a button inside the screen a handler outside it.
    engine::GameObject* object = harness.scene().CreateObject(name, &screen->CacheGameObject());
    object->transform().SetPosition({at.x, at.y, 0});
    object->AddComponent<ui::BoxCollider>();
    ui::UISprite* sprite = object->AddComponent<ui::UISprite>();
    sprite->SetDimensions(100, 100);
    sprite->SetDepth(depth);
    object->AddComponent<ui::UIButton>()->AddHandler(target, method);
    return object;
  }

  CountingScreen* screen = nullptr;
  engine::GameObject* slot = nullptr;
};

TEST_F(ScreenTapsTest, TapOnReachesTheButtonThroughTheCameraAndTheInput) {
  engine::GameObject* button =
      AddButton("Ok", {200, -300}, 1, &screen->CacheGameObject(), "OnClickOk");
  const TapCheck check = CheckTap(*button);
  ASSERT_TRUE(check.tappable) << check.refusal;
  // The camera looks at the world origin in the centre of a 720 by 1280 screen: x is 360 + 200 =
  // 560 and y is 640 - 300 = 340. The point is the centre of the button.
  EXPECT_FLOAT_EQ(check.screenPoint.x, 560) << "world x 200 from the screen's centre";
  EXPECT_FLOAT_EQ(check.screenPoint.y, 340) << "origin bottom-left";
  EXPECT_TRUE(test::TapOn(harness, "Screen/Ok"));
  // Comparing the whole list also proves that one tap calls the handler just once.
  EXPECT_EQ(screen->calls, std::vector<std::string>{"OnClickOk"});
}

TEST_F(ScreenTapsTest, TapOnRefusesWhatTheTapWouldNotReach) {
  // Each case spoils a tappable button in one way and names the words expected in the refusal. The
  // lambdas capture nothing, so they convert to plain function pointers, and what they need comes
  // in as arguments.
  struct Case {
    const char* name;
    void (*arrange)(engine::GameObject& button, ScreenTapsTest& test);
    const char* refusal;
  };
  const Case cases[] = {
      {"transparent",
       [](engine::GameObject& b, ScreenTapsTest&) { b.GetComponent<ui::UISprite>()->SetAlpha(0); },
       "hidden"},
      {"collider off",
       [](engine::GameObject& b, ScreenTapsTest&) {
         b.GetComponent<ui::BoxCollider>()->SetEnabled(false);
       },
       "hidden"},
      {"off screen",
       [](engine::GameObject& b, ScreenTapsTest&) {
         // Half the screen height is 640, so a centre at y 900 lies above the top edge.
         b.transform().SetPosition({0, 900, 0});
       },
       "off the screen"},
      {"disabled",
       [](engine::GameObject& b, ScreenTapsTest&) {
         b.GetComponent<ui::UIButton>()->SetIsEnabled(false);
       },
       "disabled"},
      {"covered",
       [](engine::GameObject&, ScreenTapsTest& t) {
         // The cover spans -30 to 70 on both axes and so contains the target's centre at (0, 0).
         // Its depth of 5 beats the target's 1, so the tap would go to the cover.
         t.AddButton("Cover", {20, 20}, 5, t.slot, "OnCover");
       },
       "covered by Screen/Cover"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* button = AddButton("Target", {0, 0}, 1, slot, "OnTarget");
    c.arrange(*button, *this);
    const TapCheck check = CheckTap(*button);
    EXPECT_FALSE(check.tappable);
    EXPECT_NE(check.refusal.find(c.refusal), std::string::npos) << check.refusal;
    // The next case places its target at the same point and depth, so this one has to be gone at
    // once. A leftover cover would likewise hide the later targets. Find gives null in the cases
    // that made no cover.
    harness.scene().DestroyImmediate(button);
    if (engine::GameObject* cover = harness.Find("Screen/Cover"))
      harness.scene().DestroyImmediate(cover);
  }
  EXPECT_FALSE(test::TapOn(harness, "Screen/Missing"));
  EXPECT_TRUE(screen->calls.empty());
}

TEST_F(ScreenTapsTest, TheBusyOverlayIsNamedAsWhatHoldsTheTap) {
  engine::GameObject* button = AddButton("Ok", {0, 0}, 1, slot, "OnClickOk");
  // The shipped overlay with the framework's class in place of the game's.
  engine::Json busy =
      *engine::Resources::Shared().LoadTemplate("Prefabs/UI/Common/UINetworkProgress");
  busy["components"][1]["type"] = "UIBaseNetworkProgress";
  engine::GameObject* overlay = engine::Templates::InstantiateJson(busy, nullptr);
  // Marks one source as waiting, which is what makes the overlay active and puts it over the
  // button.
  overlay->GetComponent<UIBaseNetworkProgress>()->UpdateState(
      UIBaseNetworkProgress::kSOURCE::Backend, true);
  const TapCheck check = CheckTap(*button);
  EXPECT_FALSE(check.tappable);
  EXPECT_EQ(check.refusal, "it is behind the busy overlay");
  EXPECT_FALSE(test::TapOn(harness, "Screen/Ok"));
}

TEST_F(ScreenTapsTest, ButtonsCallingKeepsTreeOrderAndOnlyHandlersInsideTheScreen) {
  engine::GameObject* outside = harness.scene().CreateObject("Elsewhere");
  // A and D match. B sits under the screen but calls an object outside it, and C calls another
  // method, so both are left out. D counts although its handler is on the slot, because the slot
  // is a child of the screen.
  engine::GameObject* first = AddButton("A", {0, 0}, 1, &screen->CacheGameObject(), "OnPick");
  AddButton("B", {0, 200}, 1, outside, "OnPick");
  AddButton("C", {0, 400}, 1, slot, "OnOther");
  engine::GameObject* second = AddButton("D", {0, -200}, 1, slot, "OnPick");
  second->SetActive(false);
  const std::vector<ui::UIButton*> found = ButtonsCalling(*screen, "OnPick");
  ASSERT_EQ(found.size(), 2u) << "inactive buttons are found too, to be refused as hidden";
  EXPECT_EQ(&found[0]->gameObject(), first);
  EXPECT_EQ(&found[1]->gameObject(), second);
  EXPECT_EQ(CheckTap(*second).refusal, "it is hidden");
}

TEST_F(ScreenTapsTest, TheFrontPopupIsTheOneShownLastAndCountsAsAnOpenScreen) {
  // Two popups are pooled because the test keeps both open at the same time.
  PoolManager::Instance()->Create<UIPopUp>("Prefabs/UI/Common/UIPopup", 2);
  PopupManager::Instance()->SetBtnText(1501, 1500);
  UIPopUp* first = PopupManager::Instance()->ShowLocalPopup(1806, false, nullptr);
  // The front popup follows the order of showing: the second one takes over while it is open, and
  // the first comes back once the second has closed.
  EXPECT_EQ(FrontPopup(), first);
  UIPopUp* second = PopupManager::Instance()->ShowLocalYesNoPopup(1806, false, nullptr, nullptr);
  EXPECT_EQ(FrontPopup(), second);
  EXPECT_EQ(FindActiveScreen("UIPopUp"), first) << "the first open one in registry order";
  // A screen is found by its short class name as well as by the name with its namespace, and an
  // unknown name gives null.
  EXPECT_EQ(FindActiveScreen("Quillmark.UIPopUp"), first);
  EXPECT_EQ(FindActiveScreen("UIMissing"), nullptr);
  ASSERT_EQ(second->Buttons().size(), 2u);
  // Both popups' buttons share their paths, so the check is asked of the object itself.
  const TapCheck check = CheckTap(second->Buttons()[1]->CacheGameObject());
  ASSERT_TRUE(check.tappable) << check.refusal;
  // Sends the tap as screen coordinates, so it must pass through the camera and the input like a
  // real touch, with both popups lying over each other.
  harness.Tap(check.screenPoint.x, check.screenPoint.y);
  EXPECT_FALSE(second->CacheGameObject().ActiveSelf()) << "the tap closed the front popup";
  EXPECT_EQ(FrontPopup(), first);
}

}  // namespace
