/*
 * Checks which object a touch reaches and what that object is then told. Some tests ask the camera
 * for the hits at a point; others send real touches through the harness and read what recorder
 * components noted. Hit order follows panel depth first and widget depth second, as drawing does,
 * so the object in front is the one that takes the touch.
 */
#include <vector>

#include "engine/templates/MethodTarget.h"
#include "tests/ui/UiFixture.h"
#include "ui/UIButton.h"
#include "ui/UITexture.h"

namespace test {
namespace {

// Records the touch notifications one object receives.
class PressRecorder : public engine::Component, public ui::TouchHandler {
 public:
  // Kept in order of arrival, so a test can check the sequence as well as the count.
  std::vector<std::string> events;
  void OnPress(bool pressed) override { events.push_back(pressed ? "press" : "release"); }
  void OnClick() override { events.push_back("click"); }
};

class MethodRecorder : public engine::Component, public engine::MethodTarget {
 public:
  std::vector<std::string> calls;
  // Stands in for a screen whose methods are called by name. Returning false says that the name is
  // not handled here, and such calls are not recorded.
  bool InvokeMethod(const std::string& method,
                    const engine::MethodArgument& /*argument*/) override {
    if (method != "OnBtnOk") return false;
    calls.push_back(method);
    return true;
  }
};

using HitOrderTest = UiTest;

TEST_F(HitOrderTest, FrontMostFirstAcrossPanelsThenWidgetDepth) {
  auto* back = MakePanel("Back", 5);
  auto* front = MakePanel("Front", 10);
  // The three buttons share one position, so depth alone decides their order.
  MakeButton("BackHigh", &back->gameObject(), 100);
  MakeButton("FrontLow", &front->gameObject(), 1);
  MakeButton("FrontHigh", &front->gameObject(), 2);

  auto hits = m_Camera->Raycast(Screen(0, 0));
  std::vector<std::string> names;
  for (auto& hit : hits) names.push_back(hit.collider->gameObject().Name());
  // BackHigh comes last although its depth of 100 is the largest: panel 10 lies above panel 5.
  EXPECT_EQ(names, (std::vector<std::string>{"FrontHigh", "FrontLow", "BackHigh"}));

  // Raising the back panel puts its widget in front, whatever the widget depths.
  back->SetDepth(20);
  EXPECT_EQ(FrontHit(0, 0), "BackHigh");
}

TEST_F(HitOrderTest, HiddenPictureStillBlocksButInactiveObjectTakesNothing) {
  auto* panel = MakePanel("Panel", 1);
  MakeButton("Behind", &panel->gameObject(), 1);
  ui::UIWidget* blocker = MakeButton("Blocker", &panel->gameObject(), 5);
  // Alpha 0 draws nothing, but the collider still takes the touch.
  blocker->SetAlpha(0);
  EXPECT_EQ(FrontHit(0, 0), "Blocker");

  // No picture at all (an empty texture widget) blocks the same way.
  engine::GameObject* empty = Make("Empty", &panel->gameObject());
  empty->AddComponent<ui::UITexture>()->SetDepth(9);
  empty->AddComponent<ui::BoxCollider>();
  EXPECT_EQ(FrontHit(0, 0), "Empty");

  // Both blockers must go before Behind, with depth 1, can be hit: Empty has depth 9 and Blocker
  // 5.
  empty->SetActive(false);
  blocker->gameObject().SetActive(false);
  EXPECT_EQ(FrontHit(0, 0), "Behind");
  blocker->gameObject().SetActive(true);
  // The object is active again and only its collider is off, which is enough to let touches
  // through.
  blocker->gameObject().GetComponent<ui::BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(FrontHit(0, 0), "Behind");
}

TEST_F(HitOrderTest, ClippedRegionTakesNoTouches) {
  auto* panel = MakePanel("Scroll", 1);
  panel->SetClipping(ui::UIPanel::Clipping::SoftClip);
  panel->SetClipSize({100, 100});
  ui::UIWidget* item = MakeButton("Item", &panel->gameObject(), 1);
  item->transform().localPosition = {0, 120, 0};
  // The clip region covers y from -50 to 50, so the item at 120 is outside it; an empty name means
  // no hit.
  EXPECT_EQ(FrontHit(0, 120), "");
  // Moves the region to y from 70 to 170, around the item, which itself stays in place.
  panel->SetClipOffset({0, 120});
  EXPECT_EQ(FrontHit(0, 120), "Item");
}

TEST_F(HitOrderTest, PressAndReleaseGoToTheObjectThatTookThePress) {
  auto* panel = MakePanel("Panel", 1);
  ui::UIWidget* a = MakeButton("A", &panel->gameObject(), 1);
  ui::UIWidget* b = MakeButton("B", &panel->gameObject(), 1);
  b->transform().localPosition = {300, 0, 0};
  auto* recA = a->gameObject().AddComponent<PressRecorder>();
  auto* recB = b->gameObject().AddComponent<PressRecorder>();

  TapWorld(0, 0);
  EXPECT_EQ(recA->events, (std::vector<std::string>{"press", "release", "click"}));

  // Released over another object: the pressed one hears the release, nobody clicks.
  recA->events.clear();
  const engine::Vec2 start = Screen(0, 0), end = Screen(300, 0);
  // Sent by hand because Tap would release at the same point. A frame runs in between so that the
  // press is handled before the release arrives.
  m_Harness.scene().GetInput().QueueTouch({0, start, {}, engine::TouchPhase::Began});
  m_Harness.Step();
  m_Harness.TouchEnded(end.x, end.y);
  EXPECT_EQ(recA->events, (std::vector<std::string>{"press", "release"}));
  // B gets neither a press nor a release, although the finger lifted over it: the touch belongs to
  // A until it ends.
  EXPECT_TRUE(recB->events.empty());
}

TEST_F(HitOrderTest, ButtonCallsBoundMethodAndSkipsWhileDisabled) {
  auto* panel = MakePanel("Panel", 1);
  ui::UIWidget* widget = MakeButton("Ok", &panel->gameObject(), 1);
  auto* button = widget->gameObject().AddComponent<ui::UIButton>();
  auto* screen = panel->gameObject().AddComponent<MethodRecorder>();
  // One click has two ways out: a method called by name on the panel's object, where the recorder
  // sits, and the signal subscribed below. Both must fire once, and neither while the button is
  // disabled.
  button->AddHandler(&panel->gameObject(), "OnBtnOk");
  int clicks = 0;
  auto connection = button->OnClicked().Subscribe([&] { ++clicks; });

  TapWorld(10, 10);
  EXPECT_EQ(screen->calls, std::vector<std::string>{"OnBtnOk"});
  EXPECT_EQ(clicks, 1);

  button->SetIsEnabled(false);
  TapWorld(10, 10);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(screen->calls.size(), 1u);
}

TEST_F(HitOrderTest, CurrentRayFollowsTheLatestTouch) {
  m_Camera->transform().localPosition = {50, 0, -10};
  TapWorld(0, 0);
  const ui::Ray ray = m_Camera->CurrentRay();
  // The ray starts at the camera's new x of 50, so it is worked out from where the camera stands
  // now.
  EXPECT_FLOAT_EQ(ray.origin.x, 50);
  EXPECT_FLOAT_EQ(ray.origin.y, 0);
  // From the camera's z of -10, positive z points towards the widgets at 0.
  EXPECT_FLOAT_EQ(ray.direction.z, 1);
}

}  // namespace
}  // namespace test
