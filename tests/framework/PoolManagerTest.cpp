/*
 * Exercises the object pools: creating them from templates, taking instances out, pushing them
 * back and clearing them. The fixture registers two slot components and their templates, then
 * gives the pool manager a tagged root as the default parent. A pool is keyed by component class,
 * so the tests use two classes to tell a missing pool from a mismatched one. Instances move
 * between the scene, where the caller owns their visibility, and the manager's own object, where
 * they wait inactive.
 */
#include <gtest/gtest.h>

#include "engine/templates/ComponentRegistry.h"
#include "framework/core/kTAG.h"
#include "framework/pool/PoolManager.h"
#include "tests/framework/FrameworkFixture.h"

using Quillmark::PoolManager;

namespace {

class SlotA : public Quillmark::SObject {
  QM_COMPONENT(SlotA)
 public:
  void DisposeObject() override {}
};
class SlotB : public Quillmark::SObject {
  QM_COMPONENT(SlotB)
 public:
  void DisposeObject() override {}
};

constexpr const char* kSlotA = "Tests/Pool/SlotA";
constexpr const char* kSlotB = "Tests/Pool/SlotB";

class PoolManagerTest : public test::FrameworkTest {
 protected:
  // The components and templates must be known before a pool instantiates them, and the root must
  // carry its tag before Initialization is told to use that tag.
  PoolManagerTest() {
    engine::ComponentRegistry::Instance().Add<SlotA>();
    engine::ComponentRegistry::Instance().Add<SlotB>();
    PutTemplate(kSlotA, engine::Json::array({{{"type", "SlotA"}}}));
    PutTemplate(kSlotB, engine::Json::array({{{"type", "SlotB"}}}));
    root = h.scene().CreateObject("UIRoot");
    root->SetTag("UIRoot");
    pools = PoolManager::Instance();
    pools->Initialization(kTAG::UIRoot);
  }
  ~PoolManagerTest() override { pools->DisposeObject(); }

  // The class must already have a pool, because the result of Find is used without a check.
  size_t Idle(std::type_index type) { return pools->Find(type)->IdleCount(); }

  engine::GameObject* root = nullptr;
  PoolManager* pools = nullptr;
};

TEST_F(PoolManagerTest, PoolGrowsByOneWhenEmptyAndKeepsWhatCameBack) {
  pools->Create<SlotA>(kSlotA, 1);
  EXPECT_EQ(Idle(typeid(SlotA)), 1u);
  std::vector<SlotA*> taken;
  // One instance is idle at the start, so the first Pop takes it and the next two make one more
  // each, three in total. The search below passes true to count inactive objects too.
  for (int i = 0; i < 3; ++i) taken.push_back(pools->Pop<SlotA>());
  EXPECT_EQ(h.scene().FindObjectsOfType<SlotA>(true).size(), 3u);
  for (SlotA* slot : taken) {
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->gameObject().ActiveSelf());  // the caller shows it
    EXPECT_EQ(slot->gameObject().Parent(), root);   // the default parent
  }
  // The pool keeps all three instead of shrinking to its starting size of one.
  pools->Push(taken);
  EXPECT_EQ(Idle(typeid(SlotA)), 3u);
  // The one idle longest comes out first.
  EXPECT_EQ(pools->Pop<SlotA>(), taken[0]);
}

TEST_F(PoolManagerTest, PoppedInstanceComesBackReset) {
  pools->Create<SlotA>(kSlotA, 1);
  engine::GameObject* parent = h.scene().CreateObject("Grid");
  SlotA* slot = pools->Pop<SlotA>(&parent->transform());
  EXPECT_EQ(slot->gameObject().Parent(), parent);
  slot->Show();
  // Each part of the transform is moved off its default so that the values read after the second
  // Pop prove a reset.
  slot->transform().localPosition = {5, 6, 7};
  slot->transform().localScale = {3, 3, 3};
  slot->transform().localEulerAngles = {0, 0, 45};
  // Pushing hides the instance and moves it under the manager's object, away from the caller's
  // parent.
  pools->Push<SlotA>({slot});
  EXPECT_FALSE(slot->gameObject().ActiveSelf());
  EXPECT_EQ(slot->gameObject().Parent(), &pools->gameObject());
  SlotA* again = pools->Pop<SlotA>();
  EXPECT_EQ(again, slot);
  EXPECT_EQ(again->transform().localPosition, (engine::Vec3{}));
  EXPECT_EQ(again->transform().localScale, engine::Vec3::One());
  EXPECT_EQ(again->transform().localEulerAngles, (engine::Vec3{}));
}

TEST_F(PoolManagerTest, CreateTwiceKeepsTheFirstPool) {
  pools->Create<SlotA>(kSlotA, 2);
  // The second call is ignored as a whole: neither its template nor its count of 5 replaces the
  // first pool's.
  pools->Create<SlotA>(kSlotB, 5);
  EXPECT_EQ(Idle(typeid(SlotA)), 2u);
  EXPECT_EQ(pools->Find(typeid(SlotA))->PrefabPath(), kSlotA);
}

TEST_F(PoolManagerTest, PoolsWithoutAPoolOrATemplateAnswerNone) {
  EXPECT_EQ(pools->Pop<SlotA>(), nullptr);
  EXPECT_FALSE(pools->HasKey<SlotA>());
  // A template that no longer loads, or whose root has no SObject, makes nothing.
  pools->Create<SlotA>("Tests/Pool/Missing", 1);
  EXPECT_EQ(pools->Pop<SlotA>(), nullptr);
  PutTemplate("Tests/Pool/Bare", engine::Json::array());
  // The template loads but its root carries no SObject, so there is nothing to hand out.
  pools->Create<SlotB>("Tests/Pool/Bare", 1);
  EXPECT_EQ(pools->Pop<SlotB>(), nullptr);
  // A frame passes before the count, which then shows that the failed attempts left no stray
  // object under the manager.
  h.Step();
  EXPECT_EQ(pools->gameObject().ChildCount(), 0u);
}

TEST_F(PoolManagerTest, APoolOfTheWrongClassHandsOutNothingAndKeepsTheInstance) {
  // The pool is keyed by SlotA but its template makes a SlotB. Pop notices the mismatch, answers
  // null and leaves the instance idle.
  pools->Create<SlotA>(kSlotB, 1);
  EXPECT_EQ(pools->Pop<SlotA>(), nullptr);
  EXPECT_EQ(Idle(typeid(SlotA)), 1u);
}

TEST_F(PoolManagerTest, PoolFromATemplateObject) {
  engine::GameObject* prefab = h.scene().CreateObject("Prefab");
  prefab->AddComponent<SlotA>();
  pools->Create<SlotA>(prefab, 2);
  EXPECT_EQ(Idle(typeid(SlotA)), 2u);
  // Two pops empty the pool, so the third has to copy the template object; it must not hand out
  // the template itself.
  pools->Pop<SlotA>();
  pools->Pop<SlotA>();
  SlotA* grown = pools->Pop<SlotA>();
  ASSERT_NE(grown, nullptr);
  EXPECT_NE(grown, prefab->GetComponent<SlotA>());
}

TEST_F(PoolManagerTest, ClearDestroysOnlyIdleInstancesAndForgetsThePool) {
  pools->Create<SlotA>(kSlotA, 2);
  SlotA* inUse = pools->Pop<SlotA>();
  // The reference tells after the frame whether the object still lives. Of two instances one is
  // idle and gets destroyed, which leaves the popped one.
  engine::Ref<SlotA> used = inUse;
  pools->Clear<SlotA>();
  h.Step();
  EXPECT_TRUE(used);
  EXPECT_EQ(h.scene().FindObjectsOfType<SlotA>(true).size(), 1u);
  EXPECT_FALSE(pools->HasKey<SlotA>());
  // Nothing to return it to: it stays where it is.
  pools->Push<SlotA>({inUse});
  EXPECT_EQ(inUse->gameObject().Parent(), root);
}

TEST_F(PoolManagerTest, PushingAnInstanceTwiceQueuesItOnce) {
  pools->Create<SlotA>(kSlotA, 1);
  SlotA* slot = pools->Pop<SlotA>();
  // A duplicate in the queue would let two later callers receive the same object.
  pools->Push<SlotA>({slot, slot});
  EXPECT_EQ(Idle(typeid(SlotA)), 1u);
}

TEST_F(PoolManagerTest, PopByClassAtRunTime) {
  pools->Create<SlotB>(kSlotB, 1);
  // The null parent stands for the default one, as in the typed Pop. A class without a pool
  // answers null here too.
  Quillmark::SObject* popped = pools->Pop(typeid(SlotB), nullptr);
  ASSERT_NE(dynamic_cast<SlotB*>(popped), nullptr);
  EXPECT_EQ(popped->gameObject().Parent(), root);
  EXPECT_EQ(pools->Pop(typeid(SlotA), nullptr), nullptr);
}

}  // namespace
