/*
 * Opens the real background, screen-effect and illustration layers in one scene, where they share
 * the story camera, and checks what happens when a direction is cut short or was never started.
 * The Play helpers build a one-record row from a direction code and a duration and hand it to
 * their layer. The background and illustration helpers also count end callbacks in one shared
 * counter, so a test can tell that nothing ended.
 */
#include <gtest/gtest.h>

#include <functional>

#include "story/background/UIBackground.h"
#include "story/effect/UIScreenEffect.h"
#include "story/illust/UIIllust.h"
#include "tests/story/LayerTestKit.h"

namespace storytest {
namespace {

// The background, screen-effect and illustration layers side by side, for the rules that
// hold across them.
class CrossLayerDecisionsTest : public LayerFixture {
 public:
  void SetUp() override {
    // The base set-up has to come first: it creates the picture source that AddPicture rescans.
    LayerFixture::SetUp();
    AddPicture("Textures/BG/bg_narrow", 400, 1280, {1, 0, 0, 1});
    AddPicture("Textures/ScreenEffect/fx_flash", 720, 1280, {1, 1, 0.8f, 0.6f});
    AddPicture("Textures/Illust/il_red", 400, 300, {0.9f, 0.2f, 0.2f, 1});
    background = OpenLayer<UIBackground>("Prefabs/UI/VisualNovel/UIBackground");
    effect = OpenLayer<UIScreenEffect>("Prefabs/UI/VisualNovel/UIScreenEffect");
    illust = OpenLayer<UIIllust>("Prefabs/UI/VisualNovel/UIIllust");
    ASSERT_TRUE(background && effect && illust);
  }
  void PlayBackground(int32_t code, float duration) {
    VNBackgroundData row;
    row.IMAGE_NAME = "bg_narrow";
    row.EFFECT = static_cast<VNBackgroundData::kEFFECT>(code);
    row.DURATION = duration;
    background->UpdateUI(row, [this] { ++ends; });
  }
  void PlayEffect(int32_t code, float duration) {
    VNScreenData row;
    row.IMAGE_NAME = "fx_flash";
    row.EFFECT = static_cast<VNScreenData::kEFFECT>(code);
    row.DURATION = duration;
    effect->UpdateUI(row);
  }
  // This layer takes a list, so the single record is wrapped in one. The list is a member and
  // outlives the call.
  void PlayIllust(int32_t code, float duration) {
    VNIllustData row;
    row.IMAGE_NAME = "il_red";
    row.EFFECT = static_cast<VNIllustData::kEFFECT>(code);
    row.DURATION = duration;
    rows = {row};
    illust->UpdateUI(rows, [this] { ++ends; });
  }

  UIBackground* background = nullptr;
  UIScreenEffect* effect = nullptr;
  UIIllust* illust = nullptr;
  std::vector<VNIllustData> rows;
  int ends = 0;
};

// One table row: play starts a direction and layer tells which layer to hide. Both receive the
// fixture, so the table itself holds no layer pointers.
struct HiddenCase {
  const char* name;
  std::function<void(CrossLayerDecisionsTest&)> play;
  std::function<Quillmark::UIBaseVNLayer*(CrossLayerDecisionsTest&)> layer;
};

// Each starts a direction that moves the story camera; hiding the layer in its middle
// clears the flag and brings the camera home.
TEST_F(CrossLayerDecisionsTest, ALayerHiddenMidDirectionClearsItsFlagsAndTheCameraReturns) {
  const HiddenCase cases[] = {
      {"background tilt", [](auto& t) { t.PlayBackground(7, 2); },
       [](auto& t) -> Quillmark::UIBaseVNLayer* { return t.background; }},
      {"screen shaking", [](auto& t) { t.PlayEffect(21, -1); },
       [](auto& t) -> Quillmark::UIBaseVNLayer* { return t.effect; }},
      {"illustration tilt", [](auto& t) { t.PlayIllust(7, 2); },
       [](auto& t) -> Quillmark::UIBaseVNLayer* { return t.illust; }},
  };
  for (const HiddenCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.play(*this);
    h.Step(1);
    Quillmark::UIBaseVNLayer* layer = c.layer(*this);
    ASSERT_TRUE(layer->EnableDirection());
    // Without this check the later ones would pass even if the direction had never touched the
    // camera. Either a shifted position or a size other than 1 counts as movement.
    ASSERT_TRUE(camera->transform().localPosition != engine::Vec3{} ||
                camera->OrthographicSize() != 1)
        << "the direction moves the camera";
    layer->Hide();
    EXPECT_FALSE(layer->EnableDirection());
    EXPECT_EQ(camera->transform().localPosition, engine::Vec3{});
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 1);
    for (const auto& slot : illust->Slots()) {
      ASSERT_TRUE(slot);
      EXPECT_FALSE(slot->IsProgress());
    }
    // Ten frames of 0.25 s make 2.5 s, longer than the 2 s tilts, so movement still running after
    // Hide would show here.
    h.Step(10);
    EXPECT_EQ(camera->transform().localPosition, engine::Vec3{}) << "nothing moves it later";
  }
}

// A layer whose flag is set with no record stored (nothing played yet) leaves a tap alone:
// no end callback, no finish event.
TEST_F(CrossLayerDecisionsTest, FinishDirectionWithoutAStoredRecordDoesNothing) {
  // The event is common to the layers, so one counter serves both passes of the loop. It is not
  // reset in between.
  int finishEvents = 0;
  auto subscription =
      Quillmark::UIBaseVNLayer::OnFinishDirectionEvent().Subscribe([&] { ++finishEvents; });
  for (Quillmark::UIBaseVNLayer* layer : {static_cast<Quillmark::UIBaseVNLayer*>(background),
                                          static_cast<Quillmark::UIBaseVNLayer*>(effect)}) {
    layer->Show();
    layer->UpdateEndCallback([this] { ++ends; });
    // Clearing the flag raises the finish event, so a count of zero also shows that
    // FinishDirection left the flag set.
    layer->SetEnableDirection(true);
    layer->FinishDirection();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(finishEvents, 0);
    EXPECT_EQ(camera->transform().localPosition, engine::Vec3{});
  }
}

}  // namespace
}  // namespace storytest
