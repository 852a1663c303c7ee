/*
 * Checks how particle systems end up in the UI draw list: their order among widgets, the geometry
 * and colour of a quad, their lifetime, and hiding and clipping. Each test builds panels and
 * systems, steps the harness so the burst is emitted, then reads the sorted list from Submitted().
 * The fixture helpers fix size, speed and lifetime, so expected vertices can be worked out by
 * hand.
 */
#include <cmath>
#include <numbers>

#include "engine/media/ParticleSystem.h"
#include "tests/ui/UiFixture.h"
#include "ui/UIParticleRenderer.h"
#include "ui/UITexture.h"

namespace test {
namespace {

// Particles that stand still where they start and live one second.
class ParticleDrawingTest : public UiTest {
 protected:
  engine::ParticleSystem* MakeSystem(const std::string& name, engine::GameObject* parent,
                                     int burst) {
    auto* system = Make(name, parent)->AddComponent<engine::ParticleSystem>();
    system->looping = false;
    system->duration = 0.5f;
    system->burstCount = burst;
    // With no steady emission the burst is the only source, so the quad count equals the burst
    // count.
    system->emissionRate = 0;
    system->lifetime = 1;
    system->speed = 0;
    system->startSize = system->endSize = 20;
    system->seed = 7;
    return system;
  }
  // An 8 x 4 "dot" sprite on a 16 x 16 page named "page".
  static std::shared_ptr<ui::UIAtlas> DotAtlas() {
    // In texture coordinates the sprite spans 8/16 to 16/16 across and 0 to 4/16 down, which the
    // quad test expects as (0.5, 0) and (1, 0.25).
    ui::UIAtlas::Sprite dot;
    dot.x = 8;
    dot.width = 8;
    dot.height = 4;
    return std::make_shared<ui::UIAtlas>(engine::Texture::Create("page", engine::Picture(16, 16)),
                                         std::map<std::string, ui::UIAtlas::Sprite>{{"dot", dot}});
  }
  static void UseDots(engine::ParticleSystem& system, int depth) {
    auto* renderer = system.gameObject().AddComponent<ui::UIParticleRenderer>();
    renderer->SetAtlas(DotAtlas());
    renderer->SetDepth(depth);
    system.sprite = "dot";
  }
  void AddTexture(const std::string& name, engine::GameObject* parent, int depth) {
    auto* widget = Make(name, parent)->AddComponent<ui::UITexture>();
    widget->SetMainTexture(engine::Texture::Create(name, engine::Picture(1, 1)));
    widget->SetDepth(depth);
  }
  // Gives one name per draw command, in drawing order, so three separate quads of one texture show
  // up as three equal names.
  std::vector<std::string> DrawnTextures() {
    const engine::DrawList list = Submitted();
    std::vector<std::string> names;
    for (const auto& command : list.Commands())
      names.push_back(command.texture ? command.texture->Name() : "plain");
    return names;
  }
};

// Objects are made in a different order from the expected one, so only panel depth, then depth
// within the panel, can give this result: the dots at 2 come before the wall at 5.
TEST_F(ParticleDrawingTest, DrawnInTheirPanelsOrderAtTheRenderersDepth) {
  auto* back = MakePanel("Back", 1);
  auto* front = MakePanel("Front", 2);
  AddTexture("front", &front->gameObject(), 0);
  MakeSystem("Plain", &front->gameObject(), 1);  // no renderer: depth 0, after the widget
  AddTexture("wall", &back->gameObject(), 5);
  UseDots(*MakeSystem("Sparks", &back->gameObject(), 3), 2);
  m_Harness.Step();

  EXPECT_EQ(DrawnTextures(),
            (std::vector<std::string>{"page", "page", "page", "wall", "front", "plain"}));
}

TEST_F(ParticleDrawingTest, QuadHasTheParticlesPlaceSizeRotationColourAndSpriteAspect) {
  auto* panel = MakePanel("Panel", 1);
  panel->SetAlpha(0.5f);
  engine::ParticleSystem* system = MakeSystem("Sparks", &panel->gameObject(), 1);
  system->startColor = system->endColor = {1, 0, 0, 1};
  UseDots(*system, 0);
  system->transform().localPosition = {100, 50, 0};
  system->transform().localScale = {2, 2, 1};
  m_Harness.Step();

  const engine::DrawList list = Submitted();
  ASSERT_EQ(list.Commands().size(), 1u);
  const engine::Vertex* v = &list.Vertices()[list.Commands()[0].firstVertex];
  // Corners 0 and 2 are diagonal opposites, so their mean is the centre whatever the rotation.
  const engine::Vec2 centre = (v[0].position + v[2].position) * 0.5f;
  EXPECT_NEAR(centre.x, 360 + 100, 1e-3);
  EXPECT_NEAR(centre.y, 640 - 50, 1e-3);
  // 20 wide and 10 high (the sprite is twice as wide as high), doubled by the scale.
  const engine::Vec2 top = v[1].position - v[0].position;
  // Corners 1 and 3 both adjoin corner 0, so these two differences are the quad's width and height
  // even when it is turned.
  const engine::Vec2 side = v[3].position - v[0].position;
  EXPECT_NEAR(std::hypot(top.x, top.y), 40, 1e-3);
  EXPECT_NEAR(std::hypot(side.x, side.y), 20, 1e-3);
  // Counter-clockwise in the world is clockwise on the screen (y runs down).
  const float degrees = std::atan2(-top.y, top.x) * 180 / std::numbers::pi_v<float>;
  // The remainder folds the difference into -180 to 180, so angles a whole turn apart count as
  // equal.
  EXPECT_NEAR(std::remainder(degrees - system->Particles()[0].rotation, 360.0f), 0, 1e-2);
  // The panel's alpha of 0.5 multiplies the particle's own alpha of 1.
  EXPECT_EQ(v[0].color, (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(v[0].uv, (engine::Vec2{0.5f, 0}));
  EXPECT_EQ(v[2].uv, (engine::Vec2{1, 0.25f}));
}

TEST_F(ParticleDrawingTest, QuadsVanishOnceTheParticlesRunOut) {
  engine::ParticleSystem* system = MakeSystem("Sparks", nullptr, 3);
  m_Harness.Step(4);  // emitted in the first frame, 0.75 s old now
  EXPECT_EQ(Submitted().Commands().size(), 3u);
  // One more quarter second brings the age to 1 s, the full lifetime.
  m_Harness.Step();
  EXPECT_TRUE(Submitted().Commands().empty());
  EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleDrawingTest, HiddenObjectsDrawNoParticlesAndClippingPanelsClipThem) {
  auto* panel = MakePanel("Panel", 1);
  panel->SetClipping(ui::UIPanel::Clipping::SoftClip);
  panel->SetClipSize({200, 100});
  MakeSystem("Sparks", &panel->gameObject(), 2);
  m_Harness.Step();
  const engine::DrawList list = Submitted();
  ASSERT_EQ(list.Commands().size(), 2u);
  // World (0, 0) is screen (360, 640), so a 200 x 100 clip starts at 360 - 100 and 640 - 50.
  EXPECT_EQ(list.Commands()[0].clip, (engine::ScreenRect{260, 590, 200, 100}));

  // No step follows, so hiding must take effect at the next submission.
  panel->gameObject().SetActive(false);
  EXPECT_TRUE(Submitted().Commands().empty());
}

}  // namespace
}  // namespace test
