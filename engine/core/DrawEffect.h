#pragma once

namespace engine {

// How a material draws a picture. Each effect reads one float parameter of its material.
enum class DrawEffectKind { None, Blur, Refraction, Hologram };

// The material parameter an effect reads: "_Distance" (blur, a fraction of the picture
// size), "_Magnitude" (refraction) or "_Alpha" (hologram opacity); empty for none.
const char* EffectParameter(DrawEffectKind kind);

struct DrawEffect {
  DrawEffectKind kind = DrawEffectKind::None;
  float amount = 0;
  bool operator==(const DrawEffect&) const = default;
};

}  // namespace engine
