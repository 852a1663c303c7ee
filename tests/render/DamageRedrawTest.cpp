/*
 * Checks redrawing of only what changed, in two stages. DamageTracker compares a draw list with
 * the previous one and returns the rectangle to repaint, or nothing; then SdlHost draws a real
 * scene frame by frame, and its picture must match a full redraw pixel for pixel.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/SdlHost.h"
#include "tests/render/SharedDisplay.h"
#include "tests/support/Harness.h"
#include "ui/UIPanel.h"
#include "ui/UITexture.h"
#include "ui/UiDrawing.h"

namespace test {
namespace {

using engine::ScreenRect;

const ScreenRect kScreen{0, 0, 720, 1280};

void Quad(engine::DrawList& list, const ScreenRect& r, engine::Color color) {
  const engine::Vec2 corners[4] = {
      {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  const engine::Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  list.SubmitQuad({}, nullptr, corners, uvs, color);
}

engine::DrawList ListOf(const std::vector<ScreenRect>& quads) {
  engine::DrawList list;
  for (const ScreenRect& r : quads) Quad(list, r, engine::Color::White());
  return list;
}

TEST(DamageTracker, ChangedCommandsGiveTheirOldAndNewAreas) {
  // Expected areas have a one-pixel margin on each side, except where the whole screen is the
  // answer. For "moved", x 100..120 and 110..130 join to 100..130, which grows to 99..131: width
  // 32, and height 20 becomes 22.
  const std::vector<ScreenRect> base = {{0, 0, 720, 1280}, {100, 100, 20, 20}, {300, 600, 40, 10}};
  const struct {
    const char* label;
    std::vector<ScreenRect> next;
    std::optional<ScreenRect> damage;
  } cases[] = {
      {"unchanged", base, std::nullopt},
      {"moved", {base[0], {110, 100, 20, 20}, base[2]}, ScreenRect{99, 99, 32, 22}},
      {"added", {base[0], base[1], base[2], {10, 20, 5, 5}}, ScreenRect{9, 19, 7, 7}},
      {"removed", {base[0], base[1]}, ScreenRect{299, 599, 42, 12}},
      {"inserted in the middle", {base[0], {10, 20, 5, 5}, base[1], base[2]},
       ScreenRect{9, 19, 7, 7}},
      {"removed from the middle", {base[0], base[2]}, ScreenRect{99, 99, 22, 22}},
      {"mostly changed", {{0, 0, 720, 1000}, base[1], base[2]}, kScreen},
  };
  // A fresh tracker per case takes the base list first; the cases that insert or remove in the
  // middle show that later quads still match when their position in the list shifts.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::DamageTracker tracker;
    EXPECT_EQ(tracker.Update(ListOf(base), kScreen), kScreen);  // the first frame is whole
    EXPECT_EQ(tracker.Update(ListOf(c.next), kScreen), c.damage);
  }
  engine::DamageTracker tracker;
  tracker.Update(ListOf(base), kScreen);
  tracker.Reset();
  EXPECT_EQ(tracker.Update(ListOf(base), kScreen), kScreen);
}

// A screen with a background, a soft-clipped panel and a small square that moves: after the
// host redraws only the changed area, the frame equals a whole redraw of the same list.
TEST(DamageRedraw, PartialRedrawEqualsAWholeRedraw) {
  Harness harness;
  engine::SdlHost host(SharedDisplay());
  host.AddDrawSource(ui::SubmitWidgets);
  auto white = engine::Texture::Create("white", engine::Picture(1, 1, engine::Color::White()));
  auto add = [&](const char* name, engine::GameObject* parent, float w, float h,
                 engine::Color color) {
    auto* widget = harness.scene().CreateObject(name, parent)->AddComponent<ui::UITexture>();
    widget->SetMainTexture(white);
    widget->SetDimensions(static_cast<int>(w), static_cast<int>(h));
    widget->SetColor(color);
    return widget;
  };
  add("Background", nullptr, 720, 1280, {0.2f, 0.3f, 0.4f, 1});
  auto* panel = harness.scene().CreateObject("Panel")->AddComponent<ui::UIPanel>();
  panel->SetClipping(ui::UIPanel::Clipping::SoftClip);
  panel->SetClipSize({300, 300});
  panel->SetClipSoftness({30, 30});
  add("Inside", &panel->gameObject(), 400, 400, {1, 0.8f, 0.2f, 1});
  auto* square = add("Square", nullptr, 40, 40, {1, 0, 0, 1});

  harness.app().Step(0.25f, &host);
  // The square has no panel above it, so it is not clipped. From the middle it moves to cover
  // 110..150, across the panel's soft band at 120..150, then 150..190, just past the panel's edge,
  // then back near the middle.
  for (float x : {130.0f, 170.0f, -20.0f}) {
    square->transform().localPosition = {x, 0, 0};
    harness.app().Step(0.25f, &host);
    // Taken before the full redraw below, which overwrites the same renderer's picture.
    const engine::Picture partial = SharedDisplay().GetRenderer().Capture();
    engine::DrawList list;
    ui::SubmitWidgets(harness.scene(), list);
    list.Sort();
    SharedDisplay().GetRenderer().Draw(list);
    EXPECT_TRUE(partial.Pixels() == SharedDisplay().GetRenderer().Capture().Pixels()) << x;
  }
  // The first frame and three moves; the direct Draw calls on the renderer do not count.
  EXPECT_EQ(host.DrawnFrames(), 4u);
}

}  // namespace
}  // namespace test
