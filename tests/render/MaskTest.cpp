#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "tests/render/SharedDisplay.h"
#include "tests/support/Harness.h"
#include "ui/UIPanel.h"
#include "ui/UITexture.h"
#include "ui/UiDrawing.h"

namespace test {
namespace {

// A white 400 x 400 picture under a clipping panel centred on the screen.
class MaskTest : public ::testing::Test {
 protected:
  MaskTest() {
    m_Panel = m_Harness.scene().CreateObject("Panel")->AddComponent<ui::UIPanel>();
    m_Panel->SetClipSize({200, 200});
    auto* widget = m_Harness.scene()
                       .CreateObject("White", &m_Panel->gameObject())
                       ->AddComponent<ui::UITexture>();
    widget->SetMainTexture(
        engine::Texture::Create("white", engine::Picture(1, 1, engine::Color::White())));
    widget->SetDimensions(400, 400);
  }
  engine::Picture Draw() {
    engine::DrawList list;
    ui::SubmitWidgets(m_Harness.scene(), list);
    list.Sort();
    SharedDisplay().GetRenderer().Draw(list);
    return SharedDisplay().GetRenderer().Capture();
  }
  Harness m_Harness;
  ui::UIPanel* m_Panel;
};

TEST_F(MaskTest, SoftClipFadesTheEdgesOnly) {
  m_Panel->SetClipping(ui::UIPanel::Clipping::SoftClip);
  m_Panel->SetClipSoftness({40, 0});
  const engine::Picture frame = Draw();
  EXPECT_EQ(frame.GetPixel(360, 640), engine::Color::White());
  const float edge = frame.GetPixel(360 - 100 + 10, 640).r;  // a quarter into the soft band
  EXPECT_GT(edge, 0.1f);
  EXPECT_LT(edge, 0.4f);
  EXPECT_EQ(frame.GetPixel(360, 640 - 95), engine::Color::White());   // no softness on y
  EXPECT_EQ(frame.GetPixel(360 - 120, 640), engine::Color::Black());  // outside the region
}

// The mask picture holds only the ramps and stretches its middle: every pixel of the
// region, the seams between its slices included, still fades as a whole-size ramp would.
TEST_F(MaskTest, SoftClipRampHoldsAtEveryPixelOfTheRegion) {
  const engine::Vec2 softnesses[] = {{40, 12.5f}, {0, 48}, {60, 99}};
  for (const engine::Vec2 softness : softnesses) {
    SCOPED_TRACE(testing::Message() << "softness " << softness.x << " x " << softness.y);
    m_Panel->SetClipping(ui::UIPanel::Clipping::SoftClip);
    m_Panel->SetClipSoftness(softness);
    const engine::Picture frame = Draw();
    const int left = 260, top = 540, size = 200;  // the 200 x 200 region in the middle
    auto ramp = [&](int at, float soft) {
      const float fromEdge = std::min(at + 0.5f, size - at - 0.5f);
      return soft <= 0 ? 1.0f : std::clamp(fromEdge / soft, 0.0f, 1.0f);
    };
    int wrong = 0;
    for (int y = top - 2; y < top + size + 2; ++y) {
      for (int x = left - 2; x < left + size + 2; ++x) {
        const bool inside = x >= left && x < left + size && y >= top && y < top + size;
        const float expected =
            inside ? std::min(ramp(x - left, softness.x), ramp(y - top, softness.y)) : 0.0f;
        if (std::fabs(frame.GetPixel(x, y).r - expected) > 1.5f / 255 && wrong++ < 5)
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << frame.GetPixel(x, y).r
                        << ", expected " << expected;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(MaskTest, TextureMaskShowsWhereTheMaskIsOpaque) {
  engine::Picture mask(2, 1);
  mask.SetPixel(0, 0, engine::Color::White());  // left half opaque, right half clear
  m_Panel->SetClipping(ui::UIPanel::Clipping::TextureMask);
  m_Panel->SetClipTexture(engine::Texture::Create("mask", mask));
  const engine::Picture frame = Draw();
  EXPECT_EQ(frame.GetPixel(360 - 60, 640), engine::Color::White());
  EXPECT_EQ(frame.GetPixel(360 + 60, 640), engine::Color::Black());
}

}  // namespace
}  // namespace test
