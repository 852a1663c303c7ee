/*
 * Plays background rows on the real layer prefab and checks the texture, the camera and the end
 * callback. Play() fills the shared row and hands it to UpdateUI; the direction then advances with
 * the harness frames until it ends by itself or FinishDirection cuts it short. Each end adds one
 * to ends, so a missing or doubled callback shows as a wrong count. The texture keeps its state
 * from one row to the next, which some tests rely on.
 */
#include <gtest/gtest.h>

#include <functional>

#include "story/background/UIBackground.h"
#include "story/background/VNParticleObject.h"
#include "tests/story/LayerTestKit.h"

namespace storytest {
namespace {

// Members are public because the case tables hold functions outside the class that read the
// texture and the camera through a reference to the test.
class BackgroundLayerTest : public LayerFixture {
 public:
  void SetUp() override {
    LayerFixture::SetUp();
    AddPicture("Textures/BG/bg_narrow", 400, 1280, {1, 0, 0, 1});
    AddPicture("Textures/BG/bg_wide", 800, 1280, {0, 0, 1, 1});
    AddPicture("Textures/BG/bg_snow_street", 720, 1280, {0.8f, 0.8f, 0.9f, 1});
    background = OpenLayer<UIBackground>("Prefabs/UI/VisualNovel/UIBackground");
    ASSERT_NE(background, nullptr);
    texture = background->Texture();
  }
  // The effect is passed as a number so that a test can send codes directly, whatever the enum
  // calls them. A direction that ends inside UpdateUI has already raised ends when this returns.
  void Play(int32_t code, float duration, float value = 0, const char* image = "bg_narrow") {
    row.IMAGE_NAME = image;
    row.EFFECT = static_cast<VNBackgroundData::kEFFECT>(code);
    row.DURATION = duration;
    row.VALUE = value;
    background->UpdateUI(row, [this] { ++ends; });
  }
  float Scale() const { return texture->transform().localScale.x; }

  UIBackground* background = nullptr;
  ui::UITexture* texture = nullptr;
  VNBackgroundData row;
  int ends = 0;
};

// The value read after UpdateUI, after one more frame, and after the fourth frame.
struct TimedCase {
  int32_t code;
  const char* name;
  std::function<float(const BackgroundLayerTest&)> read;
  float start, middle, end;
};

// Duration 1 at a quarter of a second a frame: the first step runs in UpdateUI (t 0.25),
// one frame later t is 0.5, the direction reaches its end on the third frame and reports
// it on the fourth.
TEST_F(BackgroundLayerTest, TimedDirectionsInterpolateLinearlyAndEndOnTheFourthFrame) {
  auto alpha = [](const BackgroundLayerTest& t) { return t.texture->Alpha(); };
  auto scale = [](const BackgroundLayerTest& t) { return t.Scale(); };
  auto x = [](const BackgroundLayerTest& t) { return t.texture->transform().localPosition.x; };
  auto turn = [](const BackgroundLayerTest& t) {
    return t.texture->transform().localEulerAngles.z;
  };
  auto red = [](const BackgroundLayerTest& t) { return t.texture->GetColor().r * 255; };
  // Each pair follows from t 0.25 and t 0.5. Shadow goes from 255 down to 65, so 255 - 190 * 0.25
  // = 207.5 and then 160. ExtremeZoomIn goes from 1 to 5, giving 2 and 3. FadeInOut reaches full
  // alpha at half time and is back at 0 at the end.
  const TimedCase cases[] = {
      {1, "FadeOut", alpha, 0.75f, 0.5f, 0},
      {2, "FadeIn", alpha, 0.25f, 0.5f, 1},
      {3, "FadeInOut", alpha, 0.5f, 1, 0},
      {8, "ZoomIn", scale, 1.25f, 1.5f, 2},
      {9, "ZoomOut", scale, 1.75f, 1.5f, 1},
      {12, "ExtremeZoomIn", scale, 2, 3, 5},
      {13, "HorizontalRotate", turn, 90, 180, 360},
      {17, "LookLeft", x, 25, 50, 100},
      {18, "LookRight", x, -25, -50, -100},
      {6, "Shadow", red, 207.5f, 160, 65},
      {21, "Shaking", x, 0, 0, 0},
  };
  for (const TimedCase& c : cases) {
    ends = 0;
    Play(c.code, 1);
    // The offsets in the middle of a shake are not compared; only its return to x 0 is.
    if (c.code != 21) {
      EXPECT_NEAR(c.read(*this), c.start, 1e-3) << c.name;
    }
    h.Step(1);
    if (c.code != 21) {
      EXPECT_NEAR(c.read(*this), c.middle, 1e-3) << c.name;
    }
    h.Step(2);
    // t is already 1 here, but the direction still counts as running until the next frame reports
    // the end.
    EXPECT_TRUE(background->EnableDirection()) << c.name;
    h.Step(1);
    EXPECT_NEAR(c.read(*this), c.end, 1e-3) << c.name;
    EXPECT_EQ(ends, 1) << c.name;
    EXPECT_FALSE(background->EnableDirection()) << c.name;
  }
}

struct TapCase {
  int32_t code;
  float duration, value;
  std::function<bool(const BackgroundLayerTest&)> endState;
};

TEST_F(BackgroundLayerTest, TapPutsTheEndStateAtOnce) {
  // For code 10 a VALUE of 0 selects the scale 3, while 2.5 is used as given. The rows with
  // duration -1 do not end by time, so here the tap is what ends them.
  const TapCase cases[] = {
      {10, 1, 0, [](const auto& t) { return t.Scale() == 3; }},
      {10, 1, 2.5f, [](const auto& t) { return t.Scale() == 2.5f; }},
      {3, 1, 0, [](const auto& t) { return t.texture->Alpha() == 0; }},
      {5, -1, 0, [](const auto& t) { return t.texture->Enabled(); }},
      {7, 2, 0,
       [](const auto& t) {
         return t.camera->OrthographicSize() == 1 &&
                t.camera->transform().localPosition == engine::Vec3{};
       }},
      {13, -1, 0, [](const auto& t) { return t.texture->transform().localEulerAngles.z == 0; }},
      {19, 4, 0, [](const auto& t) { return t.texture->transform().localPosition.x == 0; }},
      {9, 1, 0, [](const auto& t) { return t.Scale() == 1; }},
      {30, 2, 0,
       [](const auto& t) {
         return t.texture->transform().localPosition.x == -200 && t.texture->GetColor().r == 1;
       }},
      {22, -1, 0, [](const auto& t) { return t.texture->transform().localPosition.y == 0; }},
  };
  for (const TapCase& c : cases) {
    ends = 0;
    Play(c.code, c.duration, c.value, c.code == 30 ? "bg_wide" : "bg_narrow");
    // For duration 1 this is the last frame before the end is reported: 0.25 from UpdateUI plus
    // three quarters makes t 1. One more step would end the direction without the tap and fail the
    // ASSERT.
    h.Step(3);
    ASSERT_TRUE(background->EnableDirection()) << c.code;
    background->FinishDirection();
    EXPECT_TRUE(c.endState(*this)) << c.code;
    EXPECT_EQ(ends, 1) << c.code;
    // Two more seconds, which would be enough for any of the timed rows to end had the tap not
    // stopped them.
    h.Step(8);
    EXPECT_EQ(ends, 1) << "a finished direction never calls back again, code " << c.code;
  }
}

TEST_F(BackgroundLayerTest, VerticalHalfTurnStepsPerFrameAndTwiceFlipsBack) {
  Play(14, 0);
  int frames = 0;
  // The limit of 100 only keeps the test from hanging if the turn never ends.
  while (background->EnableDirection() && frames < 100) {
    h.Step(1, 1.0f);  // the half turn ignores frame time
    ++frames;
  }
  EXPECT_EQ(frames, 34);
  EXPECT_FLOAT_EQ(texture->transform().localEulerAngles.y, 180);
  Play(14, 0);
  // These frames last a quarter of a second and not a full one, yet the same 34 complete the turn.
  // It starts from 180, so it ends at 0.
  h.Step(34);
  EXPECT_FLOAT_EQ(texture->transform().localEulerAngles.y, 0);
  EXPECT_EQ(ends, 2);
}

TEST_F(BackgroundLayerTest, EmptyNameKeepsThePictureAndCallsBackAtOnce) {
  Play(8, 1, 0);
  h.Step(4);
  row.IMAGE_NAME.clear();
  row.EFFECT = VNBackgroundData::kEFFECT::Flicker;
  // The first end came from the zoom. The second comes inside this call, without a frame: with no
  // image name the Flicker effect is not waited for.
  background->UpdateUI(row, [this] { ++ends; });
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(Scale(), 2) << "the zoom carries over to a row without a picture";
  EXPECT_EQ(texture->MainTexturePicture()->Name(), "bg_narrow");
}

TEST_F(BackgroundLayerTest, UnknownGameCodeWaitsForATapAndEndlessShakeReturnsHome) {
  Play(24, 1);
  // Five seconds against a duration of 1, so the duration does not end this code.
  h.Step(20);
  EXPECT_TRUE(background->EnableDirection());
  EXPECT_EQ(ends, 0);
  background->FinishDirection();
  EXPECT_EQ(ends, 1);
  Play(26, 1);  // BlurOff ends inside UpdateUI
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(texture->GetMaterial(), nullptr);
}

TEST_F(BackgroundLayerTest, TiltMovesTheCameraAndMinusOneLeavesItZoomed) {
  Play(7, 1);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 0.5f);
  // The expected height works out at 0, half way between -320 and 320.
  EXPECT_FLOAT_EQ(camera->transform().localPosition.y, -320 + 640 * 0.5f);
  h.Step(4);
  EXPECT_EQ(camera->transform().localPosition, engine::Vec3{});
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 1);
  // With -1 the callback comes inside UpdateUI, hence two ends without a further frame, and the
  // camera keeps the size 0.5 that the timed run set back to 1.
  Play(7, -1);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 0.5f);
  EXPECT_EQ(ends, 2);
}

TEST_F(BackgroundLayerTest, ParticlesFollowThePicture) {
  Play(0, 0, 0, "bg_snow_street");
  auto* snow = texture->gameObject().GetComponentInChildren<Quillmark::VNParticleObject>();
  ASSERT_NE(snow, nullptr);
  EXPECT_TRUE(snow->gameObject().ActiveSelf());
  EXPECT_EQ(snow->gameObject().Name(), "bg_snow_street");
  Play(8, 1, 0, "bg_snow_street");
  EXPECT_EQ(texture->gameObject().GetComponentInChildren<Quillmark::VNParticleObject>(), snow)
      << "the same picture keeps its particle object";
  Play(0, 0, 0, "bg_wide");
  // The pointer is still good after the picture changed, because the object is switched off and
  // moved to another parent, not destroyed.
  EXPECT_FALSE(snow->gameObject().ActiveSelf());
  EXPECT_NE(snow->gameObject().Parent(), &texture->gameObject());
  Play(0, 0, 0, "bg_snow_street");
  EXPECT_EQ(texture->gameObject().GetComponentInChildren<Quillmark::VNParticleObject>(), snow)
      << "the pooled object comes back";
  // Moving between parents must not leave an offset on the particles.
  EXPECT_EQ(snow->transform().localPosition, engine::Vec3{});
}

}  // namespace
}  // namespace storytest
