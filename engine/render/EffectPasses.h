#pragma once

#include <optional>
#include <vector>

#include "engine/core/DrawEffect.h"
#include "engine/render/DrawList.h"

namespace engine {

// One copy of a command's triangles: its uvs shifted, its vertex colours multiplied by
// `tint`, and, where set, clipped to a screen band.
struct EffectPass {
  Vec2 uvOffset;
  Color tint = Color::White();
  std::optional<ScreenRect> band;
};

// The copies that draw a command with `effect`, in drawing order, replacing `passes`;
// `bounds` is the command's screen area. No effect, or a blur or refraction at 0, is
// one plain copy; a hologram's opacity is its amount.
void BuildEffectPasses(const DrawEffect& effect, const ScreenRect& bounds,
                       std::vector<EffectPass>& passes);

}  // namespace engine
