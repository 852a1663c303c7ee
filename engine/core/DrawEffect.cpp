/*
 * Maps an effect kind to the name of its material parameter; None and out-of-range values give an
 * empty string.
 */
#include "engine/core/DrawEffect.h"

namespace engine {

const char* EffectParameter(DrawEffectKind kind) {
  switch (kind) {
    case DrawEffectKind::Blur:
      return "_Distance";
    case DrawEffectKind::Refraction:
      return "_Magnitude";
    case DrawEffectKind::Hologram:
      return "_Alpha";
    case DrawEffectKind::None:
      break;
  }
  return "";
}

}  // namespace engine
