/*
 * Draws quads and widgets on the shared off-screen display and checks single pixels of the
 * captured frame. Tests fill a draw list, sort it by key, hand it to the renderer and capture the
 * result, or let the application step with an SDL host that does the drawing and passes SDL events
 * on. The display is shared by the whole test program, while each test makes its own scene or host
 * where it needs one.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/render/SdlHost.h"
#include "tests/render/SharedDisplay.h"
#include "tests/support/Harness.h"
#include "ui/UISprite.h"
#include "ui/UITexture.h"
#include "ui/UiDrawing.h"

namespace test {
namespace {

engine::Color Opaque(float r, float g, float b) {
  return {r, g, b, 1};
}

class RendererTest : public ::testing::Test {
 protected:
  engine::Renderer& renderer() { return SharedDisplay().GetRenderer(); }
  engine::Color At(const engine::Picture& picture, int x, int y) { return picture.GetPixel(x, y); }
  // Corners and texture coordinates run in the same order, starting at (x, y) and going around the
  // edge. The null texture leaves the plain colour.
  void Quad(engine::DrawList& list, engine::DrawKey key, float x, float y, float w, float h,
            engine::Color color, std::optional<engine::ScreenRect> clip = std::nullopt) {
    const engine::Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const engine::Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.SubmitQuad(key, nullptr, corners, uvs, color, clip);
  }
};

TEST_F(RendererTest, DrawsInKeyOrderAndClips) {
  engine::DrawList list;
  // Red is submitted first and must still end up on top, so the overlap proves that Sort reorders
  // the list. The second key field of blue, 9, doesn't outweigh the first field, 5 against 1.
  Quad(list, {5, 0}, 100, 100, 200, 200, Opaque(1, 0, 0));  // front: higher panel depth
  Quad(list, {1, 9}, 150, 150, 200, 200, Opaque(0, 0, 1));
  Quad(list, {0, 0}, 400, 400, 200, 200, Opaque(0, 1, 0), engine::ScreenRect{400, 400, 50, 50});
  list.Sort();
  renderer().Draw(list);
  const engine::Picture frame = renderer().Capture();
  EXPECT_EQ(frame.Width(), 720);
  EXPECT_EQ(frame.Height(), 1280);
  EXPECT_EQ(At(frame, 200, 200), Opaque(1, 0, 0));  // overlap: red drawn last
  EXPECT_EQ(At(frame, 320, 320), Opaque(0, 0, 1));
  EXPECT_EQ(At(frame, 420, 420), Opaque(0, 1, 0));
  // The point lies inside the green quad, 400 to 600, but outside its clip, which ends at 450.
  EXPECT_EQ(At(frame, 470, 470), Opaque(0, 0, 0));  // clipped away
}

TEST_F(RendererTest, WidgetsDrawRotatedAndTexturedThroughTheScene) {
  Harness harness;
  engine::Picture pixels(2, 2, Opaque(1, 1, 0));
  auto* widget = harness.scene().CreateObject("Picture")->AddComponent<ui::UITexture>();
  widget->SetMainTexture(engine::Texture::Create("yellow", pixels));
  // Turned by 90 degrees about the centre (360, 640), the bar covers x 340 to 380 and y 440 to
  // 840. The point (360, 490) is then inside it, while (510, 640) would be yellow only if the
  // rotation were lost.
  widget->SetDimensions(400, 40);
  widget->transform().localEulerAngles = {0, 0, 90};  // a tall bar through the centre

  engine::DrawList list;
  ui::SubmitWidgets(harness.scene(), list);
  list.Sort();
  renderer().Draw(list);
  const engine::Picture frame = renderer().Capture();
  EXPECT_EQ(At(frame, 360, 640 - 150), Opaque(1, 1, 0));
  EXPECT_EQ(At(frame, 360 + 150, 640), Opaque(0, 0, 0));

  // Written pixels show at the next draw once applied.
  widget->MainTexturePicture()->GetPicture().SetPixels(
      engine::Picture(2, 2, Opaque(0, 1, 1)).Pixels());
  widget->MainTexturePicture()->GetPicture().Apply();
  // The list keeps its commands after a draw, so it is emptied before the widgets are submitted
  // again. With a single widget there is nothing to sort.
  list.Clear();
  ui::SubmitWidgets(harness.scene(), list);
  renderer().Draw(list);
  EXPECT_EQ(At(renderer().Capture(), 360, 640 - 150), Opaque(0, 1, 1));
}

TEST_F(RendererTest, HostDrawsOnlyWhenTheFrameChanges) {
  Harness harness;
  engine::SdlHost host(SharedDisplay());
  host.AddDrawSource(ui::SubmitWidgets);
  auto* widget = harness.scene().CreateObject("W")->AddComponent<ui::UITexture>();
  widget->SetMainTexture(engine::Texture::Create("t", engine::Picture(1, 1, Opaque(1, 1, 1))));

  // Three steps over an unchanged scene give one drawn frame. The alpha change then adds one more
  // over two steps.
  for (int i = 0; i < 3; ++i) harness.app().Step(0.25f, &host);
  EXPECT_EQ(host.DrawnFrames(), 1u);
  widget->SetAlpha(0.5f);
  harness.app().Step(0.25f, &host);
  harness.app().Step(0.25f, &host);
  EXPECT_EQ(host.DrawnFrames(), 2u);
}

TEST_F(RendererTest, BackKeyAndQuitReachTheApplication) {
  Harness harness;
  engine::SdlHost host(SharedDisplay());
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  // SDL copies the event into its queue, and the next step with the host picks it up.
  SDL_PushEvent(&key);
  harness.app().Step(0.25f, &host);
  EXPECT_TRUE(harness.scene().GetInput().BackKeyDown());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  harness.app().Step(0.25f, &host);
  EXPECT_TRUE(harness.app().QuitRequested());
}

}  // namespace
}  // namespace test
