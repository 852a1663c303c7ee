/*
 * Checks the two kinds of singleton. SingletonGameObject lives on a scene object: Instance takes
 * one already in the scene or creates one named after its type, and DisposeObject removes both
 * object and instance. SingletonObject needs no scene, so its test builds no harness.
 */
#include <gtest/gtest.h>

#include "framework/core/Singleton.h"
#include "tests/support/Harness.h"

namespace Quillmark {
class ProbeManager : public SingletonGameObject<ProbeManager> {};
}  // namespace Quillmark

// Sits outside any namespace on purpose, so that its object name carries no "Quillmark." prefix.
class GameProbeManager : public Quillmark::SingletonGameObject<GameProbeManager> {};

namespace {
struct Plain : Quillmark::SingletonObject<Plain> {
  int value = 0;
};

TEST(SingletonTest, SceneBoundInstanceIsMadeOnceAndNamedByItsFullTypeName) {
  test::Harness h;
  auto* first = Quillmark::ProbeManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().Name(), "Quillmark.ProbeManager");
  EXPECT_EQ(Quillmark::ProbeManager::Instance(), first);
  EXPECT_EQ(GameProbeManager::Instance()->gameObject().Name(), "GameProbeManager");
  first->DisposeObject();
  EXPECT_FALSE(Quillmark::ProbeManager::HasInstance());
  EXPECT_EQ(h.scene().FindByName("Quillmark.ProbeManager"), nullptr);
}

TEST(SingletonTest, SceneBoundInstanceFoundInTheSceneEvenWhenInactive) {
  test::Harness h;
  // The search must include inactive objects, or Instance would create a second manager beside the
  // placed one.
  engine::GameObject* holder = h.scene().CreateObject("holder");
  holder->SetActive(false);
  auto* placed = holder->AddComponent<GameProbeManager>();
  EXPECT_EQ(GameProbeManager::Instance(), placed);
}

TEST(SingletonTest, PlainInstanceLivesForTheProcess) {
  Plain::Instance()->value = 7;
  EXPECT_EQ(Plain::Instance()->value, 7);
}
}  // namespace
