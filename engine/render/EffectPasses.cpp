#include "engine/render/EffectPasses.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Blur: "_Distance" is a fraction of the picture size; the outer ring of copies sits
// this many times further out, so the full values (0.0014 to 0.004) look clearly soft.
// The renderer holds shifted uvs inside the picture, which halves the shift at its
// middle; the gains allow for that.
constexpr float kBlurSpread = 20;
// Refraction: the strips' sideways shift in uv at "_Magnitude" 1 and their shape.
constexpr float kRefractionGain = 4;
constexpr float kStripHeight = 8;   // screen pixels
constexpr float kWaveLength = 128;  // screen pixels
// Hologram: a cyan tint and scan lines, every other band dimmer.
constexpr Color kHologramTint{0.4f, 1.0f, 1.0f, 1.0f};
constexpr float kScanLineHeight = 3;  // screen pixels
constexpr float kDimLineOpacity = 0.45f;

ScreenRect Band(const ScreenRect& bounds, float top, float height) {
  return {bounds.x, top, bounds.width, height};
}

// Two rings of eight copies around the plain one; each copy is laid over the running
// result with weight 1 / (copies so far), so an opaque picture ends as their mean.
void BuildBlur(float distance, std::vector<EffectPass>& passes) {
  passes.push_back({});
  const float outer = distance * kBlurSpread;
  for (const float radius : {outer / 2, outer}) {
    for (int i = 0; i < 8; ++i) {
      const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
      const float weight = 1.0f / static_cast<float>(passes.size() + 1);
      passes.push_back(
          {{radius * std::cos(angle), radius * std::sin(angle)}, {1, 1, 1, weight}, {}});
    }
  }
}

void BuildRefraction(float magnitude, const ScreenRect& bounds, std::vector<EffectPass>& passes) {
  const float top = std::floor(bounds.y);
  const float bottom = bounds.y + bounds.height;
  for (float y = top; y < bottom; y += kStripHeight) {
    const float phase = 2 * std::numbers::pi_v<float> * (y - top) / kWaveLength;
    passes.push_back({{magnitude * kRefractionGain * std::sin(phase), 0},
                      Color::White(),
                      Band(bounds, y, kStripHeight)});
  }
}

void BuildHologram(float alpha, const ScreenRect& bounds, std::vector<EffectPass>& passes) {
  if (alpha <= 0) return;
  const float top = std::floor(bounds.y);
  const float bottom = bounds.y + bounds.height;
  bool dim = false;
  for (float y = top; y < bottom; y += kScanLineHeight, dim = !dim) {
    Color tint = kHologramTint;
    tint.a = alpha * (dim ? kDimLineOpacity : 1.0f);
    passes.push_back({{}, tint, Band(bounds, y, kScanLineHeight)});
  }
}

}  // namespace

void BuildEffectPasses(const DrawEffect& effect, const ScreenRect& bounds,
                       std::vector<EffectPass>& passes) {
  passes.clear();
  switch (effect.kind) {
    case DrawEffectKind::Blur:
      if (effect.amount != 0) return BuildBlur(effect.amount, passes);
      break;
    case DrawEffectKind::Refraction:
      if (effect.amount != 0) return BuildRefraction(effect.amount, bounds, passes);
      break;
    case DrawEffectKind::Hologram:
      return BuildHologram(effect.amount, bounds, passes);
    case DrawEffectKind::None:
      break;
  }
  passes.push_back({});
}

}  // namespace engine
