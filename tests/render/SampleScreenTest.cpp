#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Display.h"
#include "engine/templates/Templates.h"
#include "tests/render/SharedDisplay.h"
#include "tests/support/Harness.h"
#include "ui/RegisterUiComponents.h"
#include "ui/UIGrid.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"
#include "ui/UiDrawing.h"

namespace test {
namespace {

constexpr const char* kSample = "Prefabs/Samples/SampleScreen";

class SampleScreenTest : public ::testing::Test {
 protected:
  SampleScreenTest() {
    ui::RegisterUiComponents();
    m_Root = engine::Templates::Instantiate(kSample, nullptr);
    m_Harness.Step(2);
  }
  Harness m_Harness;
  engine::GameObject* m_Root;
};

TEST_F(SampleScreenTest, TemplateBuildsItsWidgets) {
  ASSERT_NE(m_Root, nullptr);
  auto* grid = m_Root->Find("Panel/Scroll/Grid")->GetComponent<ui::UIGrid>();
  ASSERT_NE(grid, nullptr);
  std::vector<std::string> names;
  for (engine::GameObject* item : grid->GetChildList()) names.push_back(item->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"100", "101", "102", "103", "104", "105"}));

  auto* title = m_Root->Find("Panel/Title")->GetComponent<ui::UILabel>();
  ASSERT_NE(title, nullptr);
  ASSERT_GE(title->Runs().size(), 2u);
  EXPECT_EQ(title->Runs()[0].text, "생존");
  EXPECT_TRUE(title->Runs()[0].color.has_value());

  auto* button = m_Root->Find("Panel/Button")->GetComponent<ui::UISprite>();
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->CurrentSprite(), nullptr);
  EXPECT_EQ(button->Type(), ui::PictureFill::Type::Sliced);
}

TEST_F(SampleScreenTest, RendersPanelButtonBarAndClippedList) {
  engine::DrawList list;
  ui::SubmitWidgets(m_Harness.scene(), list);
  list.Sort();
  engine::Renderer& renderer = SharedDisplay().GetRenderer();
  renderer.Draw(list);
  const engine::Picture frame = renderer.Capture();

  // The button sits 480 below the centre; its face is blue.
  const engine::Color button = frame.GetPixel(300, 640 + 480);
  EXPECT_GT(button.b, button.r + 0.3f);
  // The bar is filled to 65 % of 560 from x = 80: green at 30 %, background at 90 %.
  const engine::Color filled = frame.GetPixel(80 + 560 * 3 / 10, 640 - 330);
  const engine::Color empty = frame.GetPixel(80 + 560 * 9 / 10, 640 - 330);
  EXPECT_GT(filled.g, 0.7f);
  EXPECT_LT(empty.g, 0.5f);
  // The list is clipped at the view's bottom edge (y = -40 - 260 in the world): the
  // left frame edge of the last visible item (x = 100) differs from the panel
  // background (x = 60) above that edge and matches it below.
  EXPECT_NE(frame.GetPixel(101, 640 + 290), frame.GetPixel(60, 640 + 290));
  EXPECT_EQ(frame.GetPixel(101, 640 + 310), frame.GetPixel(60, 640 + 310));
}

}  // namespace
}  // namespace test
