#pragma once

#include <cmath>
#include <numbers>

namespace ui {

enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };

// The one easing table of every tween: maps linear progress 0..1 to eased progress.
inline float Ease(Easing easing, float t) {
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::EaseIn:
      return 1 - std::cos(t * kPi / 2);
    case Easing::EaseOut:
      return std::sin(t * kPi / 2);
    case Easing::EaseInOut:
      return (1 - std::cos(t * kPi)) / 2;
  }
  return t;
}

}  // namespace ui
