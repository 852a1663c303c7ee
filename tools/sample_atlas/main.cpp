// Draws the sample atlas page and writes it with its sprite list:
//   sample_atlas <resource folder>
// writes UI/Samples/SampleAtlas.png and UI/Samples/SampleAtlas.json under it.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/json/Json.h"
#include "engine/render/Picture.h"

namespace {

using engine::Color;
using engine::Picture;

// A sprite's rectangle on the page, in pixels from the page's origin. The name is both the key in
// the written list and what ShadeSprite chooses the drawing by.
struct SpriteArea {
  const char* name;
  int x, y, width, height;
  int border;  // sliced inset on every side, 0 for none
};

// The rectangles must not overlap and must fit the 128 x 128 page made in main. A new name also
// needs its own branch in ShadeSprite, or it comes out plain white.
constexpr SpriteArea kSprites[] = {
    {"panel_bg", 0, 0, 64, 64, 20}, {"button", 64, 0, 64, 40, 14}, {"icon_star", 64, 40, 24, 24, 0},
    {"slot", 0, 64, 48, 48, 12},    {"white", 88, 40, 8, 8, 0},
};

// Colour of a pixel inside an area: u, v run 0..1 across it.
using Shader = std::function<Color(float u, float v, int px, int py, const SpriteArea&)>;

// Distance outside a rounded rectangle of the area's size (negative inside).
float RoundedBoxDistance(int px, int py, const SpriteArea& a, float radius) {
  // cx and cy measure from the centre of the nearest corner's arc, positive towards the outside.
  // In the 64 x 64 panel with radius 12, pixel (0, 32) has cx = 31.5 - 20 = 11.5 and cy = -19.5,
  // so the result is 11.5 - 12 = -0.5, just inside the left side.
  const float cx = std::fabs(px + 0.5f - a.width / 2.0f) - (a.width / 2.0f - radius);
  const float cy = std::fabs(py + 0.5f - a.height / 2.0f) - (a.height / 2.0f - radius);
  const float ox = std::max(cx, 0.0f), oy = std::max(cy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(cx, cy), 0.0f) - radius;
}

// The edge colour covers the outer 3 pixels and the fill lies within. Alpha falls from full at d =
// -0.5 to nothing at d = 0.5, which smooths the outline over one pixel.
Color Framed(int px, int py, const SpriteArea& a, Color fill, Color edge, float radius) {
  const float d = RoundedBoxDistance(px, py, a, radius);
  if (d > 0.5f) return Color::Clear();
  Color c = d > -3.0f ? edge : fill;
  c.a *= std::min(1.0f, 0.5f - d);
  return c;
}

Color ShadeSprite(int px, int py, const SpriteArea& a) {
  const float v = (py + 0.5f) / a.height;
  const std::string name = a.name;
  if (name == "panel_bg")
    return Framed(px, py, a, {0.16f, 0.19f, 0.25f, 0.95f}, {0.55f, 0.62f, 0.75f, 1}, 12);
  if (name == "button") {
    // Darkens the button downwards, from about 0.85 in the top row to about 0.55 in the bottom
    // one.
    const float shade = 0.85f - 0.3f * v;
    return Framed(px, py, a, {0.2f * shade, 0.5f * shade, 0.95f * shade, 1}, {0.9f, 0.95f, 1, 1},
                  10);
  }
  if (name == "slot") return Framed(px, py, a, {0.3f, 0.33f, 0.4f, 1}, {0.75f, 0.78f, 0.85f, 1}, 8);
  if (name == "icon_star") {
    // A four-pointed star: |x|^0.5 + |y|^0.5 < 1.
    const float x = std::fabs((px + 0.5f) / a.width * 2 - 1), y = std::fabs(v * 2 - 1);
    // On an axis the star reaches almost to the side of the area, on the diagonal only to x = y =
    // 0.25. The factor 8 below fades the rim where s runs from 0.875 to 1.
    const float s = std::sqrt(x) + std::sqrt(y);
    return s < 1 ? Color{1, 0.82f, 0.2f, std::min(1.0f, (1 - s) * 8)} : Color::Clear();
  }
  return Color::White();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sample_atlas <resource folder>\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "UI" / "Samples";
  std::filesystem::create_directories(folder);
  Picture page(128, 128);
  engine::Json sprites = engine::Json::object();
  for (const SpriteArea& a : kSprites) {
    for (int py = 0; py < a.height; ++py) {
      for (int px = 0; px < a.width; ++px)
        page.SetPixel(a.x + px, a.y + py, ShadeSprite(px, py, a));
    }
    engine::Json sprite = {{"x", a.x}, {"y", a.y}, {"width", a.width}, {"height", a.height}};
    // A sprite without an inset gets no "border" member at all.
    if (a.border > 0) sprite["border"] = {a.border, a.border, a.border, a.border};
    sprites[a.name] = sprite;
  }
  // The page goes first, so when it cannot be saved no new sprite list is written.
  if (!page.SavePng((folder / "SampleAtlasPage.png").string())) return 1;
  // The texture is named relative to the resource folder and without ".png", so it must change
  // together with the file name above.
  const engine::Json atlas = {{"texture", "UI/Samples/SampleAtlasPage"}, {"sprites", sprites}};
  std::ofstream((folder / "SampleAtlas.json").string()) << atlas.dump(2) << "\n";
  return 0;
}
