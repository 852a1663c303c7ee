/*
 * Turns the clipping of a chain of panels into one alpha mask for drawing. The walk goes up from
 * the given panel to the first one that masks and has a clip rectangle, maps that rectangle to the
 * screen, and returns either the panel's own texture or a generated soft-edge picture. Generated
 * pictures sit in a small cache shared by all calls. They are keyed by shape and softness, not
 * position, so a moved panel can reuse its picture with a new rectangle.
 */
#include "ui/ClipMasks.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <tuple>

#include "engine/core/Transform.h"
#include "ui/UIPanel.h"
#include "ui/UIWidget.h"

namespace ui {
namespace {

constexpr size_t kCachedMasks = 16;

// Zero softness returns before the division, so an axis with a hard edge leaves the fade to the
// other axis.
float Ramp(float distanceFromEdge, float softness) {
  return softness <= 0 ? 1.0f : engine::Clamp01(distanceFromEdge / softness);
}

bool Masks(const UIPanel& panel) {
  switch (panel.GetClipping()) {
    case UIPanel::Clipping::SoftClip:
      return panel.ClipSoftness().x > 0 || panel.ClipSoftness().y > 0;
    case UIPanel::Clipping::TextureMask:
      return panel.ClipTexture() != nullptr;
    case UIPanel::Clipping::None:
      return false;
  }
  return false;
}

}  // namespace

engine::ClipMask SoftEdgeMask(const engine::ScreenRect& rect, engine::Vec2 softness) {
  const int width = std::max(1, static_cast<int>(std::lround(rect.width)));
  const int height = std::max(1, static_cast<int>(std::lround(rect.height)));
  // Past the ramps the mask is opaque, so one opaque texel between them stands for the
  // whole middle and stretches over it.
  const int rampX = static_cast<int>(std::ceil(std::max(0.0f, softness.x)));
  const int rampY = static_cast<int>(std::ceil(std::max(0.0f, softness.y)));
  // Width 200 with softness 10 needs 21 texels, and column 10 stretches. Width 15 keeps all 15
  // with no stretch, and its ramps meet at alpha 0.75.
  const int pictureWidth = std::min(width, 2 * rampX + 1);
  const int pictureHeight = std::min(height, 2 * rampY + 1);
  const std::optional<int> stretchColumn =
      pictureWidth < width ? std::optional<int>(rampX) : std::nullopt;
  const std::optional<int> stretchRow =
      pictureHeight < height ? std::optional<int>(rampY) : std::nullopt;

  using Key = std::tuple<int, int, bool, bool, float, float>;
  static std::deque<std::pair<Key, std::shared_ptr<engine::Texture>>> cache;
  const Key key{pictureWidth,           pictureHeight, stretchColumn.has_value(),
                stretchRow.has_value(), softness.x,    softness.y};
  for (const auto& [k, texture] : cache) {
    if (k == key) return {texture, rect, stretchColumn, stretchRow};
  }
  engine::Picture picture(pictureWidth, pictureHeight);
  for (int y = 0; y < picture.Height(); ++y) {
    // Distances are taken from texel centres: with softness 10 the outermost texel lies 0.5 in and
    // gets alpha 0.05.
    const float fromY = std::min(y + 0.5f, picture.Height() - y - 0.5f);
    for (int x = 0; x < picture.Width(); ++x) {
      const float fromX = std::min(x + 0.5f, picture.Width() - x - 0.5f);
      picture.SetPixel(x, y, {1, 1, 1, std::min(Ramp(fromX, softness.x), Ramp(fromY, softness.y))});
    }
  }
  auto texture = engine::Texture::Create("SoftClip", std::move(picture));
  cache.emplace_front(key, texture);
  // A hit does not move its entry, so the picture built earliest is dropped, not the least
  // recently used.
  if (cache.size() > kCachedMasks) cache.pop_back();
  return {texture, rect, stretchColumn, stretchRow};
}

std::optional<engine::ClipMask> ScreenMask(const UIPanel* panel, const ScreenMapping& mapping) {
  for (const UIPanel* p = panel; p; p = p->ParentPanel()) {
    if (!Masks(*p)) continue;
    const auto world = p->WorldClipRect();
    if (!world) continue;
    const engine::Vec2 topLeft = mapping.ToScreen({world->xMin, world->yMax});
    const engine::Vec2 bottomRight = mapping.ToScreen({world->xMax, world->yMin});
    const engine::ScreenRect rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                                  bottomRight.y - topLeft.y};
    if (p->GetClipping() == UIPanel::Clipping::TextureMask)
      return engine::ClipMask{p->ClipTexture(), rect, std::nullopt, std::nullopt};
    const engine::Vec3 scale = p->transform().LossyScale();
    // The absolute scale keeps a mirrored panel from getting a negative softness, which Ramp would
    // treat as a hard edge.
    return SoftEdgeMask(
        rect, {p->ClipSoftness().x * std::fabs(scale.x), p->ClipSoftness().y * std::fabs(scale.y)});
  }
  return std::nullopt;
}

}  // namespace ui
