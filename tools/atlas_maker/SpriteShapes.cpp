/*
 * Computes the colour of one sprite pixel from a shape description, without any stored picture.
 * ShapeDistance picks a distance function by shape name, negative inside and positive outside, in
 * pixels. SpriteColor turns that distance into coverage and chooses between fill and edge colour.
 * Points are measured from the top left with y running down.
 */
#include "tools/atlas_maker/SpriteShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using engine::Color;
using engine::Vec2;

constexpr float kPi = 3.14159265f;

struct Frame {
  float width, height;
};

float Length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// Signed distance to a rounded box filling the frame (negative inside).
float RoundedBox(Vec2 p, Frame f, float radius) {
  // A radius above half the shorter side is cut to it, which gives fully round ends.
  radius = std::min({radius, f.width / 2, f.height / 2});
  const float qx = std::fabs(p.x - f.width / 2) - (f.width / 2 - radius);
  const float qy = std::fabs(p.y - f.height / 2) - (f.height / 2 - radius);
  // The first term measures past the corner's centre, the second applies inside. In a 20 x 10
  // frame with radius 4, the corner pixel's centre gives 4.95 - 4 = 0.95, so that pixel stays
  // clear.
  return Length({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) -
         radius;
}

float Segment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa{p.x - a.x, p.y - a.y}, ba{b.x - a.x, b.y - a.y};
  // Clamping the projection to the segment makes strokes end round. The two ends must differ,
  // since the squared length is the divisor.
  const float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.0f, 1.0f);
  return Length({pa.x - ba.x * h, pa.y - ba.y * h});
}

// Signed distance to a closed polygon (even-odd inside test).
float Polygon(Vec2 p, const std::vector<Vec2>& points) {
  float distance = 1e9f;
  bool inside = false;
  // j trails i and starts at the last point, so the closing edge is included.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[i], b = points[j];
    distance = std::min(distance, Segment(p, a, b));
    // The first test passes over level edges, so the division never meets a zero height.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside ? -distance : distance;
}

// Points of a shape given in the unit square (0..1 both ways), scaled into the frame with
// a margin so anti-aliasing is not cut at the sprite's edge.
std::vector<Vec2> Place(std::initializer_list<Vec2> unit, Frame f) {
  std::vector<Vec2> points;
  for (Vec2 u : unit) points.push_back({1 + u.x * (f.width - 2), 1 + u.y * (f.height - 2)});
  return points;
}

// Outer and inner points alternate every 36 degrees, starting straight up. In a 64 x 64 sprite the
// radii are 31 and 13.95.
std::vector<Vec2> Star(Frame f) {
  std::vector<Vec2> points;
  const float outer = std::min(f.width, f.height) / 2 - 1, inner = outer * 0.45f;
  for (int i = 0; i < 10; ++i) {
    const float angle = -kPi / 2 + i * kPi / 5;
    const float r = i % 2 == 0 ? outer : inner;
    points.push_back({f.width / 2 + r * std::cos(angle), f.height / 2 + r * std::sin(angle)});
  }
  return points;
}

std::vector<Vec2> Triangle(const std::string& direction, Frame f) {
  // The two halves of the frame cut along its rising diagonal.
  if (direction == "upperleft") return Place({{0, 0}, {1, 0}, {0, 1}}, f);
  if (direction == "lowerright") return Place({{1, 0}, {1, 1}, {0, 1}}, f);
  if (direction == "down") return Place({{0, 0}, {1, 0}, {0.5f, 1}}, f);
  if (direction == "left") return Place({{1, 0}, {1, 1}, {0, 0.5f}}, f);
  if (direction == "right") return Place({{0, 0}, {0, 1}, {1, 0.5f}}, f);
  // "up" and any unlisted direction end here.
  return Place({{0, 1}, {1, 1}, {0.5f, 0}}, f);
}

// Distance to a stroke of the given segments (a tick or a cross), as thick as a sixth of
// the sprite.
float Strokes(Vec2 p, const std::vector<std::array<Vec2, 2>>& segments, Frame f) {
  float distance = 1e9f;
  for (const auto& s : segments) distance = std::min(distance, Segment(p, s[0], s[1]));
  // Taking a twelfth off the distance thickens the line on both sides: 4 pixels each way in a 48
  // pixel sprite.
  return distance - std::min(f.width, f.height) / 12;
}

float Circle(Vec2 p, Vec2 centre, float radius) {
  return Length({p.x - centre.x, p.y - centre.y}) - radius;
}

// Distance to a stroke through the points, as thick as the given width.
float Polyline(Vec2 p, const std::vector<Vec2>& points, float width) {
  float distance = 1e9f;
  for (size_t i = 1; i < points.size(); ++i)
    distance = std::min(distance, Segment(p, points[i - 1], points[i]));
  return distance - width / 2;
}

// The marks a story character shows beside its head.
float MarkDistance(const std::string& s, Vec2 p, Frame f) {
  // Centres scale with width and height but radii with the shorter side, so round parts stay round
  // in an oblong sprite. Taking the smaller of two distances joins the parts into one shape.
  const float w = f.width, h = f.height, m = std::min(w, h);
  if (s == "heart")
    return std::min(
        {Circle(p, {w * 0.3f, h * 0.36f}, m * 0.22f), Circle(p, {w * 0.7f, h * 0.36f}, m * 0.22f),
         Polygon(p, {{w * 0.1f, h * 0.44f}, {w * 0.9f, h * 0.44f}, {w * 0.5f, h * 0.93f}})});
  if (s == "drop")
    return std::min(
        Circle(p, {w * 0.5f, h * 0.64f}, m * 0.3f),
        Polygon(p, {{w * 0.5f, h * 0.05f}, {w * 0.78f, h * 0.56f}, {w * 0.22f, h * 0.56f}}));
  if (s == "exclaim")
    return std::min(Polygon(p, {{w * 0.37f, h * 0.06f},
                                {w * 0.63f, h * 0.06f},
                                {w * 0.56f, h * 0.66f},
                                {w * 0.44f, h * 0.66f}}),
                    Circle(p, {w * 0.5f, h * 0.84f}, m * 0.1f));
  if (s == "question") {
    // A hook: three quarters of a circle, then straight down to the dot.
    std::vector<Vec2> hook;
    for (int i = 0; i <= 16; ++i) {
      // The angle runs from 180 down to -90 degrees: from the left, over the top and right, to the
      // bottom centre, where the straight stem joins on.
      const float angle = kPi * (1.0f - 1.5f * i / 16);
      hook.push_back(
          {w * 0.5f + m * 0.24f * std::cos(angle), h * 0.32f - m * 0.24f * std::sin(angle)});
    }
    hook.push_back({w * 0.5f, h * 0.64f});
    return std::min(Polyline(p, hook, m * 0.16f), Circle(p, {w * 0.5f, h * 0.86f}, m * 0.09f));
  }
  // The anger vein: four corner brackets bending away from the centre.
  float distance = 1e9f;
  // The signs mirror one bracket into all four quarters.
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sy : {-1.0f, 1.0f}) {
      const Vec2 c{w * 0.5f, h * 0.5f};
      distance = std::min(distance, Polyline(p,
                                             {{c.x + sx * m * 0.1f, c.y + sy * m * 0.42f},
                                              {c.x + sx * m * 0.12f, c.y + sy * m * 0.12f},
                                              {c.x + sx * m * 0.42f, c.y + sy * m * 0.1f}},
                                             m * 0.13f));
    }
  }
  return distance;
}

// A name added here also needs a branch in MarkDistance, or it is drawn as the vein.
bool IsMarkShape(const std::string& s) {
  return s == "heart" || s == "drop" || s == "exclaim" || s == "question" || s == "vein";
}

float ShapeDistance(const SpriteLook& look, Vec2 p, Frame f) {
  const std::string& s = look.shape;
  // Far inside everywhere, so each pixel is fully covered and no edge is drawn.
  if (s == "solid") return -1e9f;
  if (s == "panel" || s == "button" || s == "gradient") return RoundedBox(p, f, look.radius);
  // Without a radius the bar gets half its height, so its ends are semicircles.
  if (s == "bar") return RoundedBox(p, f, look.radius > 0 ? look.radius : f.height / 2);
  if (s == "circle" || s == "ring") {
    // One pixel short of the frame, to leave room for the soft rim.
    const float r = std::min(f.width, f.height) / 2 - 1;
    const float d = Length({p.x - f.width / 2, p.y - f.height / 2}) - r;
    if (s == "circle") return d;
    // Folds the disc into a band reaching edgeWidth inwards from the rim. With width 4, d of 0 and
    // -4 both give 0, and the middle at -2 gives -2.
    return std::fabs(d + look.edgeWidth / 2) - look.edgeWidth / 2;
  }
  if (s == "diamond") return Polygon(p, Place({{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}, f));
  if (s == "triangle") return Polygon(p, Triangle(look.direction, f));
  if (s == "star") return Polygon(p, Star(f));
  if (IsMarkShape(s)) return MarkDistance(s, p, f);
  const float w = f.width, h = f.height;
  if (s == "check")
    return Strokes(p,
                   {{{{w * 0.18f, h * 0.52f}, {w * 0.42f, h * 0.76f}}},
                    {{{w * 0.42f, h * 0.76f}, {w * 0.84f, h * 0.26f}}}},
                   f);
  // The cross, and also any name not matched above; the description parser refuses unknown names
  // through IsKnownShape.
  return Strokes(p,
                 {{{{w * 0.2f, h * 0.2f}, {w * 0.8f, h * 0.8f}}},
                  {{{w * 0.8f, h * 0.2f}, {w * 0.2f, h * 0.8f}}}},
                 f);
}

Color Scaled(Color c, float k) {
  return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

// The inner colour at height v (0 top, 1 bottom).
Color FillAt(const SpriteLook& look, float v) {
  if (look.shape == "gradient") return engine::Lerp(look.fill, look.fill2, v);
  // Brightness falls from 1.15 at the top to 1.06, drops at 0.45 to about 0.84, and ends at 0.65,
  // which makes a glossy upper part.
  if (look.shape == "button")
    return Scaled(look.fill, v < 0.45f ? 1.15f - 0.2f * v : 1.0f - 0.35f * v);
  return look.fill;
}

}  // namespace

bool IsKnownShape(const std::string& shape) {
  // Keep the count equal to the list: spare entries would be null and cannot be compared with a
  // string. A new shape also needs its branch in ShapeDistance.
  static const std::array<const char*, 12> kShapes = {"panel",    "button", "solid", "gradient",
                                                      "circle",   "ring",   "bar",   "diamond",
                                                      "triangle", "star",   "check", "cross"};
  return IsMarkShape(shape) ||
         std::any_of(kShapes.begin(), kShapes.end(), [&](const char* s) { return shape == s; });
}

Color SpriteColor(const SpriteLook& look, int width, int height, int px, int py) {
  const Frame f{static_cast<float>(width), static_cast<float>(height)};
  // Sampling at the pixel's centre keeps symmetric shapes symmetric.
  const Vec2 p{px + 0.5f, py + 0.5f};
  const float d = ShapeDistance(look, p, f);
  if (d > 0.5f) return Color::Clear();
  // A ring is all edge, so it takes the edge colour and falls back to the fill when that is
  // transparent.
  Color c = look.shape == "ring" ? (look.edge.a > 0 ? look.edge : look.fill)
                                 : FillAt(look, p.y / f.height);
  if (look.shape != "ring" && look.edgeWidth > 0 && look.edge.a > 0 && d > -look.edgeWidth)
    c = look.edge;
  // Coverage fades over one pixel across the outline: d of 0.25 gives 0.25, 0 gives 0.5, and -0.5
  // or less gives full alpha.
  c.a *= std::min(1.0f, 0.5f - d);
  return c;
}
