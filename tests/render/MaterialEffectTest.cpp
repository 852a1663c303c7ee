/*
 * Draws one picture with a material effect on it and reads pixels back to check blur, refraction
 * and hologram, then checks that a changed effect parameter counts as screen damage. A test calls
 * Show first, since SetEffect works on the widget it creates; Draw then submits the scene, sorts
 * the list and captures the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/media/Material.h"
#include "engine/render/DamageTracker.h"
#include "tests/render/SharedDisplay.h"
#include "tests/support/Harness.h"
#include "ui/UITexture.h"
#include "ui/UiDrawing.h"

namespace test {
namespace {

using engine::DrawEffectKind;

// The picture covers x 160..560, y 440..840 of the screen; its halves meet at x 360.
constexpr int kEdgeX = 360;
constexpr int kTop = 440, kBottom = 840;

// Scaled from 100 to 400 pixels, the edge at column 50 lands at 160 + 50 * 4 = 360.
engine::Picture HalfWhiteHalfBlack() {
  engine::Picture picture(100, 100, engine::Color::Black());
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 50; ++x) picture.SetPixel(x, y, engine::Color::White());
  return picture;
}

class MaterialEffectTest : public ::testing::Test {
 protected:
  void Show(engine::Picture picture) {
    m_Widget = m_Harness.scene().CreateObject("Picture")->AddComponent<ui::UITexture>();
    m_Widget->SetMainTexture(engine::Texture::Create("picture", std::move(picture)));
    m_Widget->SetDimensions(400, 400);
  }
  // Puts a material of that effect on the picture with its parameter at `amount`.
  void SetEffect(DrawEffectKind kind, float amount) {
    auto material = std::make_shared<engine::Material>("effect", kind);
    material->SetFloat(engine::EffectParameter(kind), amount);
    m_Widget->SetMaterial(material);
  }
  engine::DrawList Submitted() {
    engine::DrawList list;
    ui::SubmitWidgets(m_Harness.scene(), list);
    list.Sort();
    return list;
  }
  // A transparent clear colour lets a test read the alpha that the effect itself left in the
  // frame.
  engine::Picture Draw(engine::Color clear = engine::Color::Black()) {
    SharedDisplay().GetRenderer().Draw(Submitted(), clear);
    return SharedDisplay().GetRenderer().Capture();
  }
  // The first column at or right of the picture's left edge that is darker than mid grey.
  static int EdgeOf(const engine::Picture& frame, int y) {
    // Scanning stops at the first dark column, so for the half-white picture this is where white
    // gives way to black. A row with no dark pixel gives 560, the picture's right end.
    for (int x = 160; x < 560; ++x)
      if (frame.GetPixel(x, y).r < 0.5f) return x;
    return 560;
  }

  Harness m_Harness;
  ui::UITexture* m_Widget = nullptr;
};

TEST_F(MaterialEffectTest, EffectsAtZeroAndPlainMaterialsDrawExactlyAsNoMaterial) {
  Show(HalfWhiteHalfBlack());
  const engine::Picture plain = Draw();
  const struct {
    const char* label;
    DrawEffectKind kind;
  } cases[] = {{"blur", DrawEffectKind::Blur},
               {"refraction", DrawEffectKind::Refraction},
               {"plain material", DrawEffectKind::None}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SetEffect(c.kind, 0);
    // A material without an effect must ignore the parameter that the blur reads, even at a value
    // that would blur visibly.
    if (c.kind == DrawEffectKind::None) m_Widget->GetMaterial()->SetFloat("_Distance", 0.004f);
    EXPECT_TRUE(Draw().Pixels() == plain.Pixels());
  }
}

TEST_F(MaterialEffectTest, BlurSpreadsAnEdgeByItsDistance) {
  Show(HalfWhiteHalfBlack());
  const engine::Picture plain = Draw();
  const struct {
    const char* label;
    float distance;
    int softWithin;  // pixels either side of the edge that turn grey
  } cases[] = {{"background full value", 0.0014f, 2}, {"body full value", 0.004f, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SetEffect(DrawEffectKind::Blur, c.distance);
    const engine::Picture blurred = Draw();
    // The two outermost columns that must turn grey: for 2 pixels, 358 and 361; for 6, 354 and
    // 365. In the plain picture they are pure white and pure black.
    for (const int x : {kEdgeX - c.softWithin, kEdgeX + c.softWithin - 1}) {
      const float grey = blurred.GetPixel(x, 640).r;
      EXPECT_GT(grey, 0.1f) << x;
      EXPECT_LT(grey, 0.9f) << x;
      EXPECT_EQ(plain.GetPixel(x, 640).r, x < kEdgeX ? 1.0f : 0.0f) << x;
    }
    // Far from the edge the picture stays as it was.
    EXPECT_EQ(blurred.GetPixel(kEdgeX - 60, 640), engine::Color::White());
    EXPECT_EQ(blurred.GetPixel(kEdgeX + 60, 640), engine::Color::Black());
  }
}

TEST_F(MaterialEffectTest, RefractionShiftsRowsSidewaysInAWave) {
  Show(HalfWhiteHalfBlack());
  SetEffect(DrawEffectKind::Refraction, 0.01f);
  const engine::Picture frame = Draw();
  int least = 560, most = 0;
  for (int y = kTop; y < kBottom; ++y) {
    least = std::min(least, EdgeOf(frame, y));
    most = std::max(most, EdgeOf(frame, y));
  }
  // At full magnitude the middle of the picture sways about 8 pixels either way.
  EXPECT_LE(least, kEdgeX - 5);
  EXPECT_GE(most, kEdgeX + 5);
  // Some row must reach at least 5 pixels to either side, but none may pass 12, so the edges lie
  // in 348..372.
  EXPECT_GE(least, kEdgeX - 12);
  EXPECT_LE(most, kEdgeX + 12);
  // Each strip moves as one: neighbouring rows share their shift.
  EXPECT_EQ(EdgeOf(frame, kTop + 1), EdgeOf(frame, kTop + 6));
}

TEST_F(MaterialEffectTest, HologramTintsCyanWithScanLinesAndItsOpacity) {
  Show(engine::Picture(100, 100, engine::Color::White()));
  SetEffect(DrawEffectKind::Hologram, 0.9f);
  const engine::Picture frame = Draw(engine::Color::Clear());
  float brightest = 0, dimmest = 1;
  // Twelve rows are enough to take in a bright line and a dark one; the brightest carries the full
  // opacity of 0.9, the dimmest between 0.3 and 0.5.
  for (int y = 600; y < 612; ++y) {
    const engine::Color c = frame.GetPixel(360, y);
    EXPECT_GT(c.b, 2 * c.r) << y;
    EXPECT_NEAR(c.g, c.b, 0.01f) << y;
    brightest = std::max(brightest, c.a);
    dimmest = std::min(dimmest, c.a);
  }
  EXPECT_NEAR(brightest, 0.9f, 0.01f);
  EXPECT_LT(dimmest, 0.5f);
  EXPECT_GT(dimmest, 0.3f);

  SetEffect(DrawEffectKind::Hologram, 0);
  EXPECT_EQ(Draw(engine::Color::Clear()).GetPixel(360, 640), engine::Color::Clear());
}

TEST_F(MaterialEffectTest, AParameterChangeDamagesThePicturesArea) {
  Show(HalfWhiteHalfBlack());
  SetEffect(DrawEffectKind::Blur, 0);
  const engine::ScreenRect screen{0, 0, 720, 1280};
  engine::DamageTracker tracker;
  // The first update reports the whole screen and serves here to give the tracker something to
  // compare with.
  tracker.Update(Submitted(), screen);
  EXPECT_EQ(tracker.Update(Submitted(), screen), std::nullopt);

  m_Widget->GetMaterial()->SetFloat("_Distance", 0.0014f);
  // The picture did not move, yet the new blur distance alone damages it: 160 - 1 = 159, 440 - 1 =
  // 439, and 400 + 2 = 402.
  EXPECT_EQ(tracker.Update(Submitted(), screen), (engine::ScreenRect{159, 439, 402, 402}));
  // Dropping the material ends the blur, so the same area must be repainted.
  m_Widget->SetMaterial(nullptr);
  EXPECT_EQ(tracker.Update(Submitted(), screen), (engine::ScreenRect{159, 439, 402, 402}));
}

}  // namespace
}  // namespace test
