/*
 * Renders the sample screen with its particle sparks, saves it as a PNG, loads it back and
 * compares one pixel with the sparks shown and hidden. The fixture sets the scene up and steps it
 * so that particles exist; the test then finds the largest one and works out where it falls on the
 * screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "engine/render/Display.h"
#include "engine/render/Picture.h"
#include "engine/templates/Templates.h"
#include "tests/render/SharedDisplay.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "ui/RegisterUiComponents.h"
#include "ui/UiDrawing.h"

namespace test {
namespace {

// The sample screen's sparks, rendered off-screen and read back from the PNG written.
class ParticleRenderTest : public ::testing::Test {
 protected:
  ParticleRenderTest() {
    // Comes before Instantiate so that the template's UI components are known by the time it is
    // built.
    ui::RegisterUiComponents();
    m_Root = engine::Templates::Instantiate("Prefabs/Samples/SampleScreen", nullptr);
    m_Harness.Step(3);
  }
  engine::Picture RenderedPng() {
    engine::DrawList list;
    ui::SubmitWidgets(m_Harness.scene(), list);
    list.Sort();
    engine::Renderer& renderer = SharedDisplay().GetRenderer();
    renderer.Draw(list);
    EXPECT_TRUE(renderer.Capture().SavePng(m_File.string()));
    std::optional<engine::Picture> png = engine::Picture::LoadPng(m_File.string());
    return png ? *png : engine::Picture();
  }

  Harness m_Harness;
  engine::GameObject* m_Root;
  TempFolder m_Folder;
  // Uses m_Folder, so it has to be declared after it: members are initialised in declaration
  // order.
  std::filesystem::path m_File = m_Folder.Path() / "particle_render_test.png";
};

TEST_F(ParticleRenderTest, SparksShowOverThePanelAndGoWithTheirSystem) {
  ASSERT_NE(m_Root, nullptr);
  engine::GameObject* sparks = m_Root->Find("Panel/Sparks");
  ASSERT_NE(sparks, nullptr);
  const auto* system = sparks->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(system, nullptr);
  ASSERT_FALSE(system->Particles().empty());
  // The largest (youngest) spark; the object sits unrotated and unscaled at its place.
  const engine::Particle& spark = *std::max_element(
      system->Particles().begin(), system->Particles().end(),
      [](const engine::Particle& a, const engine::Particle& b) { return a.size < b.size; });
  const engine::Vec2 world = sparks->transform().TransformPoint(spark.position);
  // World coordinates start at the screen's centre with y up, pixels at the top left with y down:
  // world (100, 50) is pixel (460, 590).
  const int x = static_cast<int>(360 + world.x), y = static_cast<int>(640 - world.y);

  const engine::Color shown = RenderedPng().GetPixel(x, y);
  // No step runs between the two renders, so hiding the sparks is the only change behind a
  // different pixel.
  sparks->SetActive(false);
  const engine::Color behind = RenderedPng().GetPixel(x, y);
  EXPECT_NE(shown, behind);
  // A warm spark: strong red and green, little blue.
  EXPECT_GT(shown.r, 0.6f);
  EXPECT_GT(shown.g, 0.4f);
  EXPECT_LT(shown.b, shown.g);
}

}  // namespace
}  // namespace test
