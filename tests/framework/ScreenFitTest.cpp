/*
 * Checks how the game adapts to screens whose shape differs from the 720 by 1280 design.
 * ScreenFitTest feeds device sizes to GameManager and compares the Ratio and FixPixel it derives.
 * FitComponentTest then builds widgets from JSON and checks that FixedPosition shifts them by
 * FixPixel and FixedRatio scales them by Ratio, after which the component is gone. The device size
 * has to be set before InitDefaultScreenSize, and both before a widget is made, because a fit
 * without a delay runs during creation.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/templates/Templates.h"
#include "framework/fit/FixedPosition.h"
#include "framework/fit/FixedRatio.h"
#include "framework/screens/GameManager.h"
#include "tests/framework/FrameworkFixture.h"

using Quillmark::FixedPosition;
using Quillmark::FixedRatio;
using Quillmark::GameManager;
using Quillmark::ScreenOrientation;

namespace {

// One device and the numbers expected for it. Ratio is how far the screen outgrows the design
// along each axis, and fixPixel is the extra length on one side, in design units.
struct FitCase {
  const char* device;
  int width, height;
  ScreenOrientation orientation;
  engine::Vec2 ratio;
  engine::Vec2 fixPixel;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FitCase.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.device;
}

class ScreenFitTest : public test::FrameworkTest, public ::testing::WithParamInterface<FitCase> {
 protected:
  // Device size and GameManager are reached through statics and would carry over into the next
  // test, so both are cleared here. A derived destructor runs before that of the base fixture, so
  // the fixture is still whole at this point.
  ~ScreenFitTest() override {
    GameManager::Instance()->DisposeObject();
    engine::Device::Reset();
  }
};

TEST_P(ScreenFitTest, RegistryNumbersForTheDevice) {
  const FitCase& c = GetParam();
  engine::Device::SetScreenSize(c.width, c.height);
  const bool portrait = c.orientation == ScreenOrientation::Portrait;
  GameManager* gm = GameManager::Instance();
  // The design size is turned with the orientation: 720 by 1280 for portrait, 1280 by 720 for
  // landscape. The screen size must already be set, since the numbers below come from comparing
  // the two.
  gm->InitDefaultScreenSize(portrait ? 720 : 1280, portrait ? 1280 : 720, c.orientation);
  EXPECT_NEAR(gm->Ratio().x, c.ratio.x, 1e-5) << c.device;
  EXPECT_NEAR(gm->Ratio().y, c.ratio.y, 1e-5) << c.device;
  EXPECT_NEAR(gm->FixPixel().x, c.fixPixel.x, 1e-3) << c.device;
  EXPECT_NEAR(gm->FixPixel().y, c.fixPixel.y, 1e-3) << c.device;
  // The extra parentheses keep the preprocessor from splitting the braced value at its comma.
  EXPECT_EQ(gm->DeviceScreenSize(), (engine::Vec2{float(c.width), float(c.height)}));
  EXPECT_EQ(gm->GetScreenOrientation(), c.orientation);
}

constexpr auto P = ScreenOrientation::Portrait;
constexpr auto L = ScreenOrientation::Landscape;

// On 1080x2160 the width matches 720, so the height is 2160 * 720 / 1080 = 1440: the ratio is 1440
// / 1280 = 1.125 and the spare part per side is (1440 - 1280) / 2 = 80. On 1080x2340 the height is
// 1560, giving 1.21875 and 140, which is also the cap: 1080x2520 would give 1.3125 but stays at
// 1.21875 and 140. The tablet is wider than the design, 960 against 720, so x becomes 4/3 while
// its FixPixel stays 0.
INSTANTIATE_TEST_SUITE_P(
    Phones, ScreenFitTest,
    ::testing::Values(FitCase{"design 720x1280", 720, 1280, P, {1, 1}, {0, 0}},
                      FitCase{"16:9 1080x1920", 1080, 1920, P, {1, 1}, {0, 0}},
                      FitCase{"18:9 1080x2160", 1080, 2160, P, {1, 1.125f}, {0, 80}},
                      FitCase{
                          "19.5:9 1080x2340, at the cap", 1080, 2340, P, {1, 1.21875f}, {0, 140}},
                      FitCase{"21:9 1080x2520, capped", 1080, 2520, P, {1, 1.21875f}, {0, 140}},
                      FitCase{"20:9 1440x3200, capped", 1440, 3200, P, {1, 1.21875f}, {0, 140}},
                      FitCase{"3:4 tablet 1536x2048", 1536, 2048, P, {4.0f / 3, 1}, {0, 0}},
                      FitCase{"landscape 2340x1080", 2340, 1080, L, {1.21875f, 1}, {140, 0}},
                      FitCase{"landscape on a tall screen", 1080, 2340, L, {1, 1}, {0, 0}}));

class FitComponentTest : public test::FrameworkTest {
 protected:
  ~FitComponentTest() override {
    GameManager::Instance()->DisposeObject();
    engine::Device::Reset();
  }

  // Sets the size first and initialises GameManager second, always against the portrait design.
  // Must be called before Make, because components may read the numbers while they are being
  // created.
  void UseDevice(int width, int height) {
    engine::Device::SetScreenSize(width, height);
    GameManager::Instance()->InitDefaultScreenSize(720, 1280, ScreenOrientation::Portrait);
  }
  // Builds a widget at (10, 20, 0) with scale 2 that carries one component of the given type. The
  // expected values in the tests below all start from these numbers. The components entry is a
  // list, hence the additional pair of braces around its single object.
  engine::GameObject* Make(const std::string& type, const engine::Json& fields) {
    engine::Json json = {{"name", "Widget"},
                         {"position", {10, 20, 0}},
                         {"scale", {2, 2, 2}},
                         {"components", {{{"type", type}, {"fields", fields}}}}};
    return engine::Templates::InstantiateJson(json, nullptr);
  }
};

TEST_F(FitComponentTest, FixedPositionMovesOnceByItsTypeAndRemovesItself) {
  UseDevice(1080, 2340);
  struct Case {
    FixedPosition::kTYPE type;
    float y;
  };
  // FixPixel is (0, 140) on this device and the widget starts at y 20. Top gives 20 + 140 = 160
  // and Bottom 20 - 140 = -120, while the half types use 70 and give 90 and -50. Left and None
  // leave the position as it was.
  for (Case c :
       {Case{FixedPosition::kTYPE::Top, 160}, Case{FixedPosition::kTYPE::Bottom, -120},
        Case{FixedPosition::kTYPE::HalfTop, 90}, Case{FixedPosition::kTYPE::HalfBottom, -50},
        Case{FixedPosition::kTYPE::Left, 20}, Case{FixedPosition::kTYPE::None, 20}}) {
    engine::GameObject* widget =
        Make("FixedPosition", {{"m_IsAutoStart", true}, {"m_Type", static_cast<int>(c.type)}});
    h.Step();
    EXPECT_EQ(widget->transform().localPosition, (engine::Vec3{10, c.y, 0}))
        << engine::EnumName(c.type);
    EXPECT_EQ(widget->GetComponent<FixedPosition>(), nullptr);
  }
}

TEST_F(FitComponentTest, FixedPositionWaitsForItsDelayOrForACall) {
  UseDevice(1080, 2340);
  // Type 1 moves like Top, from 20 to 160. The second widget leaves out m_IsAutoStart, so it stays
  // put until UpdatePosition is called, however much time passes.
  engine::GameObject* delayed =
      Make("FixedPosition", {{"m_IsAutoStart", true}, {"m_StartDelay", 0.5}, {"m_Type", 1}});
  engine::GameObject* manual = Make("FixedPosition", {{"m_Type", 1}});
  // Two steps of 0.25 s add up to exactly 0.5 in binary floating point, so the second one lands on
  // the delay without a rounding error.
  h.Step(1, 0.25f);
  EXPECT_EQ(delayed->transform().localPosition.y, 20);
  h.Step(1, 0.25f);
  EXPECT_EQ(delayed->transform().localPosition.y, 160) << "the delay counts from creation";
  EXPECT_EQ(manual->transform().localPosition.y, 20);
  ASSERT_NE(manual->GetComponent<FixedPosition>(), nullptr);
  // The type passed in the call wins over the m_Type of the template: HalfTop gives 20 + 70 = 90,
  // where type 1 would have given 160.
  manual->GetComponent<FixedPosition>()->UpdatePosition(FixedPosition::kTYPE::HalfTop);
  h.Step();
  EXPECT_EQ(manual->transform().localPosition.y, 90);
  EXPECT_EQ(manual->GetComponent<FixedPosition>(), nullptr);
}

TEST_F(FitComponentTest, WithoutADelayTheFitIsDoneAtCreation) {
  UseDevice(1080, 2340);
  engine::GameObject* moved = Make("FixedPosition", {{"m_IsAutoStart", true}, {"m_Type", 1}});
  engine::GameObject* scaled = Make("FixedRatio", {{"m_Type", 1}});
  // No step comes between creation and these checks, so a fit put off to the first update would
  // fail here.
  EXPECT_EQ(moved->transform().localPosition.y, 160);
  EXPECT_NEAR(scaled->transform().localScale.y, 2 * 1.21875f, 1e-5);
}

TEST_F(FitComponentTest, FixedRatioDelayCountsFromCreation) {
  UseDevice(1080, 2340);
  engine::GameObject* scaled = Make("FixedRatio", {{"kSTART_DELAY", 0.3}, {"m_Type", 1}});
  // Two steps reach 0.2 s, short of the 0.3 s delay, and the third step completes it. The y scale
  // then goes from 2 to 2 * 1.21875 = 2.4375.
  h.Step(2, 0.1f);
  EXPECT_EQ(scaled->transform().localScale.y, 2);
  h.Step(1, 0.1f);
  EXPECT_NEAR(scaled->transform().localScale.y, 2 * 1.21875f, 1e-5);
}

TEST_F(FitComponentTest, FixedRatioScalesByItsTypeAndFlattensDepth) {
  UseDevice(1536, 2048);  // tablet: Ratio (4/3, 1)
  struct Case {
    FixedRatio::kTYPE type;
    engine::Vec3 scale;
  };
  // With Ratio (4/3, 1) and a starting scale of 2, a stretched axis becomes 2 * 4/3 = 8/3.
  // FitToRatio applies x and y separately, while FitToHorizontal uses the x ratio for both axes.
  // FitToPortrait and FitToTablet keep 2 on this screen. Depth ends at 0 whatever the type.
  for (Case c : {Case{FixedRatio::kTYPE::FitToRatio, {8.0f / 3, 2, 0}},
                 Case{FixedRatio::kTYPE::FitToPortrait, {2, 2, 0}},
                 Case{FixedRatio::kTYPE::FitToHorizontal, {8.0f / 3, 8.0f / 3, 0}},
                 Case{FixedRatio::kTYPE::FitToTablet, {2, 2, 0}}}) {
    engine::GameObject* widget = Make("FixedRatio", {{"m_Type", static_cast<int>(c.type)}});
    h.Step();
    const engine::Vec3 scale = widget->transform().localScale;
    EXPECT_NEAR(scale.x, c.scale.x, 1e-5) << engine::EnumName(c.type);
    EXPECT_NEAR(scale.y, c.scale.y, 1e-5) << engine::EnumName(c.type);
    EXPECT_EQ(scale.z, 0);
    EXPECT_EQ(widget->GetComponent<FixedRatio>(), nullptr);
  }
}

TEST_F(FitComponentTest, OnTheDesignScreenNothingMoves) {
  UseDevice(720, 1280);
  engine::GameObject* moved = Make("FixedPosition", {{"m_IsAutoStart", true}, {"m_Type", 1}});
  engine::GameObject* scaled = Make("FixedRatio", {{"m_Type", 0}});
  h.Step();
  EXPECT_EQ(moved->transform().localPosition, (engine::Vec3{10, 20, 0}));
  // Even with a ratio of 1 the component does its work: x and y keep 2, but z is still flattened
  // from 2 to 0.
  EXPECT_EQ(scaled->transform().localScale, (engine::Vec3{2, 2, 0}));
}

}  // namespace
