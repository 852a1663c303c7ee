/*
 * Tests a layer's dispose callback and the depth it takes from its panel, and that the game
 * manager is created on demand and only once. Layers are built from JSON templates, so a test
 * chooses the components by listing them.
 */
#include <gtest/gtest.h>

#include "engine/templates/Templates.h"
#include "framework/screens/GameManager.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/TestLayers.h"

namespace {

class SLayerTest : public test::FrameworkTest {
 protected:
  SLayerTest() { test::RegisterTestLayers(); }
  ~SLayerTest() override { Quillmark::GameManager::Instance()->DisposeObject(); }

  // Answers the layer component of the new object, so the list passed in has to include a
  // LobbyLayer.
  test::LobbyLayer* Make(const engine::Json& components) {
    engine::Json json = {{"name", "Layer"}, {"components", components}};
    return engine::Templates::InstantiateJson(json, nullptr)->GetComponent<test::LobbyLayer>();
  }
};

TEST_F(SLayerTest, DisposeCallbackRunsAtMostOnce) {
  test::LobbyLayer* layer = Make({{{"type", "LobbyLayer"}}});
  int runs = 0;
  layer->SetDisposeCallback([&] { ++runs; });
  layer->DisposeObject();
  // The second call must find the callback already used up, which keeps the count at 1.
  layer->DisposeObject();
  EXPECT_EQ(runs, 1);
}

TEST_F(SLayerTest, DepthComesFromThePanelOrStaysZero) {
  test::LobbyLayer* bare = Make({{{"type", "LobbyLayer"}}});
  // Depth is read after Initialization. Without a panel it stays 0; the second layer has a panel
  // of depth 12 and takes over that number.
  bare->Initialization();
  EXPECT_EQ(bare->Depth, 0);
  EXPECT_TRUE(bare->IsEscapeEvent);
  EXPECT_TRUE(bare->IsTopCheckable);
  test::LobbyLayer* panelled =
      Make({{{"type", "LobbyLayer"}}, {{"type", "UIPanel"}, {"fields", {{"depth", 12}}}}});
  panelled->Initialization();
  EXPECT_EQ(panelled->Depth, 12);
}

TEST(GameManagerInstanceTest, MadeOnceOnAnEmptySceneUnderItsFullTypeName) {
  test::Harness h;
  // The scene holds no manager yet, so the first call has to create it and the later one must find
  // the same object.
  Quillmark::GameManager* first = Quillmark::GameManager::Instance();
  EXPECT_EQ(first->gameObject().Name(), "Quillmark.GameManager");
  EXPECT_EQ(Quillmark::GameManager::Instance(), first);
  EXPECT_EQ(h.scene().FindObjectsOfType<Quillmark::GameManager>().size(), 1u);
  first->DisposeObject();
}

}  // namespace
