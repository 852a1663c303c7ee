/*
 * Covers the rules that story layers inherit: when the finish event is raised, how often an end
 * callback runs, and when a layer counts as directing. These tests use the story fixture's layers.
 * The last test needs no scene, as it calls static functions that turn a release point into game
 * pixels and look up the rectangle under it.
 */
#include <gtest/gtest.h>

#include "story/layers/UIBaseInference.h"
#include "tests/story/StoryTestKit.h"

namespace storytest {
namespace {

using LayerBaseTest = StoryFixture;

TEST_F(LayerBaseTest, ClearingTheFlagAlwaysRaisesTheFinishEvent) {
  int raised = 0;
  engine::Connection c =
      Quillmark::UIBaseVNLayer::OnFinishDirectionEvent().Subscribe([&raised] { ++raised; });
  // Raises the event although the test has not set the flag yet; setting it on the next line
  // raises nothing.
  background->SetEnableDirection(false);
  background->SetEnableDirection(true);
  EXPECT_EQ(raised, 1);
  background->SetEnableDirection(false);
  EXPECT_EQ(raised, 2);
}

TEST_F(LayerBaseTest, EndCallbackRunsOnceAndAHiddenLayerIsNotDirecting) {
  int calls = 0;
  background->UpdateEndCallback([&calls] { ++calls; });
  background->ExecuteEndCallback();
  background->ExecuteEndCallback();
  EXPECT_EQ(calls, 1);

  background->Show();
  background->SetEnableDirection(true);
  EXPECT_TRUE(background->IsEnableDirection());
  EXPECT_TRUE(story->IsEnableDirection());
  background->Hide();
  // The flag itself survives Hide on this layer. IsEnableDirection also depends on the layer being
  // shown, and the story's answer follows it.
  EXPECT_TRUE(background->EnableDirection());
  EXPECT_FALSE(background->IsEnableDirection());
  EXPECT_FALSE(story->IsEnableDirection());
}

TEST_F(LayerBaseTest, StoryLayersNeverTakeTheBackKeyNorTheTop) {
  EXPECT_FALSE(script->IsEscapeEvent);
  EXPECT_FALSE(script->IsTopCheckable);
}

TEST(InferenceLayerTest, ReleasePointsMapToTopLeftGameScreenPixels) {
  using Quillmark::UIBaseInference;
  EXPECT_EQ(UIBaseInference::ToGameScreen({0, 1920}, {1080, 1920}, {720, 1280}),
            (engine::Vec2{0, 0}));
  // Screen y runs upwards and game y downwards: x = 540 * 720 / 1080 = 360 and y = (1920 - 960) *
  // 1280 / 1920 = 640.
  EXPECT_EQ(UIBaseInference::ToGameScreen({540, 960}, {1080, 1920}, {720, 1280}),
            (engine::Vec2{360, 640}));
  const std::vector<VNInferenceData> rects = {{1, 10, 0, 0, 100, 100}, {1, 20, 50, 50, 100, 100}};
  // The point lies in both rectangles, and the earlier one in the list wins.
  EXPECT_EQ(UIBaseInference::FindRectangle(rects, {60, 60}), 10);
  EXPECT_EQ(UIBaseInference::FindRectangle(rects, {100, 60}), 20);  // right edges are outside
  EXPECT_EQ(UIBaseInference::FindRectangle(rects, {300, 300}), std::nullopt);
}

}  // namespace
}  // namespace storytest
