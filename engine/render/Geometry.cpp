/*
 * Builds the triangles for a widget's rectangle: plain, cut into nine parts by its borders, or
 * partly filled along an axis or around the centre. Each function appends to the mesh, offsetting
 * its indices by the vertices already there, so several shapes can share one mesh. Local y points
 * up while v points down, so a rectangle's yMax goes with the uv's yMin throughout.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Maps a local point to its uv by its share of the width and of the height from the top: (25, 75)
// in a 100x100 rect with uv 0..1 gives (0.25, 0.25). A side of zero length uses share 0 to avoid
// dividing by zero.
Vec2 UvAt(Rect local, Rect uv, Vec2 p) {
  const float tx = local.Width() != 0 ? (p.x - local.xMin) / local.Width() : 0;
  const float ty = local.Height() != 0 ? (local.yMax - p.y) / local.Height() : 0;
  return {Lerp(uv.xMin, uv.xMax, tx), Lerp(uv.yMin, uv.yMax, ty)};
}

void AppendQuad(Mesh& mesh, Rect local, Rect uv, Color color) {
  // With 4 vertices already present, this quad's indices become 4, 5, 6, 4, 6, 7.
  const int base = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back({{local.xMin, local.yMax}, color, {uv.xMin, uv.yMin}});
  mesh.vertices.push_back({{local.xMax, local.yMax}, color, {uv.xMax, uv.yMin}});
  mesh.vertices.push_back({{local.xMax, local.yMin}, color, {uv.xMax, uv.yMax}});
  mesh.vertices.push_back({{local.xMin, local.yMin}, color, {uv.xMin, uv.yMax}});
  for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}

// Where a ray from the centre at `angle` (radians, 0 = up, clockwise) leaves the rect.
Vec2 PerimeterPoint(Rect r, float angle) {
  const Vec2 c{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
  const Vec2 dir{std::sin(angle), std::cos(angle)};
  const float hx = r.Width() / 2, hy = r.Height() / 2;
  // Distances along the ray to the vertical and horizontal sides; the nearer one is the exit. A
  // ray parallel to a side gets a huge distance, so that side is never chosen.
  const float sx = std::fabs(dir.x) > 1e-6f ? hx / std::fabs(dir.x) : 1e30f;
  const float sy = std::fabs(dir.y) > 1e-6f ? hy / std::fabs(dir.y) : 1e30f;
  return c + dir * std::min(sx, sy);
}

void AppendRadial(Mesh& mesh, Rect local, Rect uv, float amount, bool invert, Color color) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const float sweep = amount * 2 * kPi;
  // The fan's outline runs along the rect: its start, every corner passed, its end.
  const float corner = std::atan2(local.Width() / 2, local.Height() / 2);
  // Angles must stay ascending, as neighbours form triangles. For a square at amount 0.5 they are
  // 0, 45, 135 and 180 degrees, giving three triangles; without the corner angles the fan would
  // cut straight across the corners.
  std::vector<float> angles{0};
  for (float a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner}) {
    if (a > 0 && a < sweep) angles.push_back(a);
  }
  angles.push_back(sweep);
  const float sign = invert ? -1.0f : 1.0f;
  const Vec2 centre{(local.xMin + local.xMax) / 2, (local.yMin + local.yMax) / 2};
  const int base = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back({centre, color, UvAt(local, uv, centre)});
  for (float a : angles) {
    // Negating the angle sweeps anticlockwise; the corners lie symmetrically about the vertical,
    // so the same angles still hit them.
    const Vec2 p = PerimeterPoint(local, a * sign);
    mesh.vertices.push_back({p, color, UvAt(local, uv, p)});
  }
  for (int i = 0; i + 1 < static_cast<int>(angles.size()); ++i) {
    mesh.indices.insert(mesh.indices.end(), {base, base + 1 + i, base + 2 + i});
  }
}

}  // namespace

void AppendSimple(Mesh& mesh, Rect local, Rect uv, Color color) {
  AppendQuad(mesh, local, uv, color);
}

void AppendSliced(Mesh& mesh, Rect local, Rect uv, Border border, Vec2 pixelsToUv, Color color) {
  // Borders shrink evenly when the widget is smaller than both borders together.
  const float fitX = std::min(1.0f, local.Width() / std::max(1e-6f, border.left + border.right));
  // Top and bottom borders of 20 each in a height of 30 give 0.75, so each takes 15 and the middle
  // row vanishes. The tiny minimum avoids dividing by zero when there are no borders.
  const float fitY = std::min(1.0f, local.Height() / std::max(1e-6f, border.top + border.bottom));
  const float xs[4] = {local.xMin, local.xMin + border.left * fitX,
                       local.xMax - border.right * fitX, local.xMax};
  const float ys[4] = {local.yMin, local.yMin + border.bottom * fitY,
                       local.yMax - border.top * fitY, local.yMax};
  // The uv cuts ignore the fit factor, so a shrunken border still shows its whole strip of the
  // picture, squeezed.
  const float us[4] = {uv.xMin, uv.xMin + border.left * pixelsToUv.x,
                       uv.xMax - border.right * pixelsToUv.x, uv.xMax};
  const float vs[4] = {uv.yMax, uv.yMax - border.bottom * pixelsToUv.y,
                       uv.yMin + border.top * pixelsToUv.y, uv.yMin};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Skips cells without area, such as those of a missing border or a middle squeezed to
      // nothing.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      AppendQuad(mesh, {xs[col], ys[row], xs[col + 1], ys[row + 1]},
                 {us[col], vs[row + 1], us[col + 1], vs[row]}, color);
    }
  }
}

void AppendFilled(Mesh& mesh, Rect local, Rect uv, FillDirection direction, float amount,
                  bool invert, Color color) {
  amount = Clamp01(amount);
  if (amount <= 0) return;
  if (direction == FillDirection::Radial360) {
    // A full circle covers the whole rectangle, so a plain quad replaces the fan.
    if (amount >= 1) return AppendQuad(mesh, local, uv, color);
    return AppendRadial(mesh, local, uv, amount, invert, color);
  }
  Rect part = local;
  if (direction == FillDirection::Horizontal) {
    if (invert)
      part.xMin = local.xMax - local.Width() * amount;
    else
      part.xMax = local.xMin + local.Width() * amount;
  } else {
    // Vertical fill grows from the bottom, or from the top when inverted.
    if (invert)
      part.yMin = local.yMax - local.Height() * amount;
    else
      part.yMax = local.yMin + local.Height() * amount;
  }
  // The uvs are taken at the part's own corners, so the picture is cropped rather than squeezed: a
  // horizontal fill of 0.25 over uv 0..1 shows u 0..0.25, or 0.75..1 when inverted.
  AppendQuad(mesh, part,
             {UvAt(local, uv, {part.xMin, part.yMax}).x, UvAt(local, uv, {part.xMin, part.yMax}).y,
              UvAt(local, uv, {part.xMax, part.yMin}).x, UvAt(local, uv, {part.xMax, part.yMin}).y},
             color);
}

}  // namespace engine
