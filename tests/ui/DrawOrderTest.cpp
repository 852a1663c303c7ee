/*
 * Checks what widgets hand to the renderer: the order of draw commands, their alpha and their clip
 * rectangle, plus pixel-perfect sizing. Tests build panels and texture widgets, then either query
 * a widget directly or collect a frame's draw list with Submitted. Textures identify the commands,
 * since a command carries its texture and not its widget.
 */
#include "tests/ui/UiFixture.h"
#include "ui/UITexture.h"

namespace test {
namespace {

using DrawOrderTest = UiTest;

// A free function, so it reaches the scene through the fixture passed in. Parent and order of
// creation matter: the parent decides the panel, and creation order decides between equal depths.
ui::UITexture* MakeTextureWidget(UiTest& t, engine::GameObject* parent, const std::string& name,
                                 int depth, std::shared_ptr<engine::Texture> texture) {
  engine::GameObject* object = t.m_Harness.scene().CreateObject(name, parent);
  auto* widget = object->AddComponent<ui::UITexture>();
  widget->SetMainTexture(std::move(texture));
  widget->SetDepth(depth);
  return widget;
}

TEST_F(DrawOrderTest, PanelDepthFirstThenWidgetDepthThenTreeOrder) {
  // One texture per widget, so the names in the list tell which widget each command came from.
  auto a = engine::Texture::Create("a", engine::Picture(1, 1));
  auto b = engine::Texture::Create("b", engine::Picture(1, 1));
  auto c = engine::Texture::Create("c", engine::Picture(1, 1));
  auto d = engine::Texture::Create("d", engine::Picture(1, 1));
  auto* top = MakePanel("Top", 3);
  auto* bottom = MakePanel("Bottom", 1);
  MakeTextureWidget(*this, &top->gameObject(), "TopLow", 0, a);
  MakeTextureWidget(*this, &bottom->gameObject(), "BottomHigh", 50, b);
  MakeTextureWidget(*this, &bottom->gameObject(), "BottomLow", 2, c);
  MakeTextureWidget(*this, &bottom->gameObject(), "BottomLowLater", 2, d);

  const engine::DrawList list = Submitted();
  std::vector<std::string> order;
  for (const auto& command : list.Commands()) order.push_back(command.texture->Name());
  // Back to front: c and d share depth 2 and keep creation order, b follows with 50, and a comes
  // last despite its depth of 0 because panel 3 is above panel 1.
  EXPECT_EQ(order, (std::vector<std::string>{"c", "d", "b", "a"}));
}

TEST_F(DrawOrderTest, ReparentedWidgetFollowsItsNewPanel) {
  auto* low = MakePanel("Low", 1);
  auto* high = MakePanel("High", 7);
  ui::UITexture* widget =
      MakeTextureWidget(*this, &low->gameObject(), "W", 0, engine::Texture::Create("w", {}));
  EXPECT_EQ(widget->Panel(), low);
  // No frame runs between the move and the checks, so the widget must find its new panel at once.
  widget->gameObject().SetParent(&high->gameObject());
  EXPECT_EQ(widget->Panel(), high);
  EXPECT_EQ(widget->Key().panelDepth, 7);
}

TEST_F(DrawOrderTest, AlphaMultipliesDownAndHiddenWidgetsSubmitNothing) {
  auto* panel = MakePanel("Panel", 1);
  panel->SetAlpha(0.5f);
  auto texture = engine::Texture::Create("t", engine::Picture(4, 4));
  ui::UITexture* parent = MakeTextureWidget(*this, &panel->gameObject(), "Parent", 0, texture);
  parent->SetAlpha(0.5f);
  ui::UITexture* child = MakeTextureWidget(*this, &parent->gameObject(), "Child", 1, texture);
  // Panel 0.5 times parent 0.5 times the child's own full alpha gives 0.25.
  EXPECT_FLOAT_EQ(child->FinalAlpha(), 0.25f);

  const engine::DrawList list = Submitted();
  ASSERT_EQ(list.Commands().size(), 2u);
  // The parent has depth 0 and the child depth 1, so command 1 is the child's. The vertex colour
  // shows that the combined alpha reaches the geometry.
  EXPECT_FLOAT_EQ(list.Vertices()[list.Commands()[1].firstVertex].color.a, 0.25f);

  panel->SetAlpha(0);
  // Zero at the panel makes both products zero, and the widgets are left out instead of being
  // drawn transparent.
  EXPECT_TRUE(Submitted().Commands().empty());
}

TEST_F(DrawOrderTest, ClipRegionBecomesScreenClipOfEveryCommand) {
  auto* panel = MakePanel("Panel", 1);
  panel->SetClipping(ui::UIPanel::Clipping::SoftClip);
  panel->SetClipCenter({10, 20});
  panel->SetClipSize({200, 100});
  MakeTextureWidget(*this, &panel->gameObject(), "W", 0,
                    engine::Texture::Create("t", engine::Picture(2, 2)));
  const engine::DrawList list = Submitted();
  ASSERT_EQ(list.Commands().size(), 1u);
  const auto clip = list.Commands()[0].clip;
  ASSERT_TRUE(clip.has_value());
  // 360, 640 is the screen's centre. The clip centre is right 10 and up 20, and screen y grows
  // downwards, so 20 is subtracted. Taking off half the size gives the corner 270, 570.
  EXPECT_EQ(*clip, (engine::ScreenRect{360 + 10 - 100, 640 - 20 - 50, 200, 100}));
}

TEST_F(DrawOrderTest, MakePixelPerfectSizesToPictureAndResetsScale) {
  ui::UITexture* widget = MakeTextureWidget(*this, m_Root, "W", 0,
                                            engine::Texture::Create("t", engine::Picture(37, 21)));
  widget->transform().localScale = {2, 3, 1};
  widget->transform().localPosition = {1.4f, 2.6f, 0};
  widget->MakePixelPerfect();
  EXPECT_EQ(widget->Width(), 37);
  EXPECT_EQ(widget->Height(), 21);
  EXPECT_EQ(widget->transform().localScale, engine::Vec3::One());
  // The position is rounded to whole units, 1.4 to 1 and 2.6 to 3, so the picture's pixels line up
  // with the screen's.
  EXPECT_EQ(widget->transform().localPosition, (engine::Vec3{1, 3, 0}));
}

}  // namespace
}  // namespace test
