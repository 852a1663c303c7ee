#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"
#include "engine/util/Enum.h"

struct VNBackgroundData {
  // Directions the framework plays; other codes belong to the game's background layer.
  QM_CLASS_ENUM_VALUES(kEFFECT, int32_t, (None, 0), (FadeOut, 1), (FadeIn, 2), (FadeInOut, 3),
                       (FadeOutIn, 4), (Flicker, 5), (Tilt, 7), (ZoomIn, 8), (ZoomOut, 9),
                       (ZoomIn3Step, 10), (ZoomOut3Step, 11), (ExtremeZoomIn, 12),
                       (HorizontalRotate, 13), (VerticalRotate, 14), (Reset, 15), (LookLeft, 17),
                       (LookRight, 18), (LookAround, 19))

  std::string IMAGE_NAME;  // empty keeps the current background
  kEFFECT EFFECT = kEFFECT::None;
  float DURATION = 0;  // 0: the layer's default; -1: until tapped
  float VALUE = 0;
  QM_RECORD(VNBackgroundData, IMAGE_NAME, EFFECT, DURATION, VALUE)
};
