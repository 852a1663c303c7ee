#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"
#include "engine/util/Enum.h"

// Full-screen effect of a story row.
struct VNScreenData {
  // Directions the framework plays; other codes belong to the game's screen-effect layer.
  QM_CLASS_ENUM_VALUES(kEFFECT, int32_t, (None, 0), (FadeOut, 1), (FadeIn, 2), (FadeInOut, 3),
                       (FadeOutIn, 4), (Flicker, 5), (FlashOut, 7), (Bounce, 13), (Shaking, 21))

  std::string IMAGE_NAME;
  kEFFECT EFFECT = kEFFECT::None;
  float DURATION = 0;
  float VALUE = 0;
  QM_RECORD(VNScreenData, IMAGE_NAME, EFFECT, DURATION, VALUE)
};
