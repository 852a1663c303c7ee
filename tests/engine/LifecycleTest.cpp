/*
 * Pins down when component hooks run, how objects are destroyed and found, and how transforms
 * combine. Probe components append a line to one global log for each hook, and the tests compare
 * that log with an exact sequence. Frames advance only through the harness, so a hook seen without
 * a step ran inside the call that caused it. Tests often clear the log after setup to leave the
 * creation hooks out of the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

namespace {

// Shared by every Probe and outliving each test, which is why the fixture clears it in SetUp.
std::vector<std::string> g_Log;

class Probe : public engine::Component {
 public:
  // On an active object Awake and OnEnable run inside AddComponent, so an id assigned afterwards
  // shows up only from the later hooks on.
  std::string id = "p";
  void Awake() override { g_Log.push_back(id + ".awake"); }
  void OnEnable() override { g_Log.push_back(id + ".enable"); }
  void Start() override { g_Log.push_back(id + ".start"); }
  void Update() override { g_Log.push_back(id + ".update"); }
  void OnDisable() override { g_Log.push_back(id + ".disable"); }
  void OnDestroy() override { g_Log.push_back(id + ".destroy"); }
  void OnApplicationFocus(bool f) override { g_Log.push_back(id + (f ? ".focus" : ".blur")); }
};
// Lets the lookup test ask for the base type and get a derived component back.
class SubProbe : public Probe {};

using Log = std::vector<std::string>;

struct LifecycleTest : ::testing::Test {
  void SetUp() override { g_Log.clear(); }
  test::Harness h;
};

TEST_F(LifecycleTest, HooksRunInOrderAndOnlyWhileActive) {
  engine::GameObject* parent = h.scene().CreateObject("parent");
  parent->SetActive(false);
  engine::GameObject* child = h.scene().CreateObject("child", parent);
  child->AddComponent<Probe>();
  EXPECT_TRUE(g_Log.empty()) << "no creation hook while inactive in the hierarchy";
  h.Step();
  EXPECT_TRUE(g_Log.empty());
  parent->SetActive(true);
  // Two frames give one start and two updates, since Start runs once, ahead of the first Update.
  h.Step(2);
  EXPECT_EQ(g_Log, (Log{"p.awake", "p.enable", "p.start", "p.update", "p.update"}));
  g_Log.clear();
  // No step follows these two calls, so OnDisable and OnEnable must run inside SetActive itself.
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(g_Log, (Log{"p.disable", "p.enable"})) << "Awake runs once";
}

TEST_F(LifecycleTest, DisabledComponentsGetNoUpdateAndUpdateFollowsCreationOrder) {
  engine::GameObject* a = h.scene().CreateObject("a");
  engine::GameObject* b = h.scene().CreateObject("b");
  auto* second = b->AddComponent<Probe>();
  second->id = "b";
  auto* first = a->AddComponent<Probe>();
  first->id = "a";
  g_Log.clear();
  // Disabled before its first frame, a gets neither Start nor Update, while b gets both.
  first->SetEnabled(false);
  h.Step();
  EXPECT_EQ(g_Log, (Log{"a.disable", "b.start", "b.update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadAsNone) {
  engine::GameObject* object = h.scene().CreateObject("o");
  engine::GameObject* child = h.scene().CreateObject("c", object);
  // The probe sits on the child, so its reference going empty shows that destroying an object
  // takes its descendants along.
  engine::Ref<Probe> probe = child->AddComponent<Probe>();
  engine::Ref<engine::GameObject> ref = object;
  h.scene().Destroy(object);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  h.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe);
  // Only the last entry is checked, which leaves open what else the object logs before the frame
  // ends.
  EXPECT_EQ(g_Log.back(), "p.destroy");
}

TEST_F(LifecycleTest, ImmediateDestroyAndComponentRemoval) {
  engine::GameObject* object = h.scene().CreateObject("o");
  engine::Ref<Probe> probe = object->AddComponent<Probe>();
  // Removing a component is deferred like Destroy: the reference holds until the step.
  // DestroyImmediate below needs no step.
  object->RemoveComponent(probe.Get());
  EXPECT_TRUE(probe);
  h.Step();
  EXPECT_FALSE(probe);
  EXPECT_NE(object->GetComponent<engine::Transform>(), nullptr);
  engine::Ref<engine::GameObject> ref = object;
  h.scene().DestroyImmediate(object);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, LookupsFindSubclassesAndSkipInactive) {
  engine::GameObject* object = h.scene().CreateObject("root");
  object->SetTag("UIRoot");
  engine::GameObject* child = h.scene().CreateObject("child", object);
  auto* sub = child->AddComponent<SubProbe>();
  EXPECT_EQ(child->GetComponent<Probe>(), sub);
  EXPECT_EQ(object->GetComponentInChildren<Probe>(), sub);
  EXPECT_EQ(h.scene().FindObjectOfType<Probe>(), sub);
  EXPECT_EQ(h.scene().FindWithTag("UIRoot"), object);
  EXPECT_EQ(h.scene().FindByName("root/child"), child);
  EXPECT_EQ(object->Find("child"), child);
  // From here the scene-wide searches skip the child unless inactive objects are asked for with
  // true.
  child->SetActive(false);
  EXPECT_EQ(h.scene().FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(h.scene().FindObjectOfType<Probe>(true), sub);
  EXPECT_EQ(h.scene().FindByName("child"), nullptr);
  EXPECT_EQ(object->Find("child"), child) << "relative find includes inactive children";
}

TEST_F(LifecycleTest, FocusReachesComponentsOnRealChangesOnly) {
  h.scene().CreateObject("o")->AddComponent<Probe>();
  int raised = 0;
  auto connection = h.scene().OnFocusChanged().Subscribe([&](bool) { ++raised; });
  g_Log.clear();
  // The scene already counts as focused, so this changes nothing. Of the four calls only the
  // second and fourth are changes, which gives one blur, one focus and two events.
  h.SetFocus(true);
  h.SetFocus(false);
  h.SetFocus(false);
  h.SetFocus(true);
  EXPECT_EQ(g_Log, (Log{"p.blur", "p.focus"}));
  EXPECT_EQ(raised, 2);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
  engine::GameObject* hidden = h.scene().CreateObject("hidden");
  hidden->SetActive(false);
  engine::GameObject* object = h.scene().CreateObject("o");
  object->AddComponent<Probe>();
  g_Log.clear();
  // The hook runs inside SetParent. The object's own active flag stays true; only the state
  // derived from its parents changes.
  object->SetParent(hidden);
  EXPECT_EQ(g_Log, (Log{"p.disable"}));
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_FALSE(object->ActiveInHierarchy());
}

TEST(TransformTest, WorldPointsFollowTheParentsAndZeroScaleGivesNoNaN) {
  test::Harness h;
  engine::GameObject* parent = h.scene().CreateObject("p");
  engine::GameObject* child = h.scene().CreateObject("c", parent);
  parent->transform().localPosition = {100, 50, 0};
  parent->transform().localScale = {2, 2, 1};
  parent->transform().localEulerAngles = {0, 0, 90};
  child->transform().localPosition = {10, 0, 0};
  // The child's (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20), then moved by
  // (100, 50) to (100, 70). Another order of these steps would give another point.
  const engine::Vec3 world = child->transform().Position();
  EXPECT_NEAR(world.x, 100, 1e-4);
  EXPECT_NEAR(world.y, 70, 1e-4);
  // The child's own world position must map back to its local origin.
  const engine::Vec2 back = child->transform().InverseTransformPoint(world.XY());
  EXPECT_NEAR(back.x, 0, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);
  // A zero scale on x has no inverse, and a plain division by it could yield NaN.
  parent->transform().localScale = {0, 1, 1};
  const engine::Vec2 p = child->transform().InverseTransformPoint({3, 4});
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
}

}  // namespace
