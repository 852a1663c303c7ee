/*
 * Describes one illustration of a story row as a plain value: the kind of picture, the image, and
 * the effect to play on it with its duration and position.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"
#include "engine/util/Enum.h"

struct VNIllustData {
  QM_CLASS_ENUM_VALUES(kTYPE, int32_t, (Illust, 0), (CutScene, 1), (Video, 2))
  // Directions the framework plays; other codes belong to the game's illustration layer.
  QM_CLASS_ENUM_VALUES(kEFFECT, int32_t, (None, 0), (FadeOut, 1), (FadeIn, 2), (FadeInOut, 3),
                       (FadeOutIn, 4), (Tilt, 7), (ZoomIn, 8), (ZoomOut, 9), (ZoomIn3Step, 10),
                       (ZoomOut3Step, 11), (ExtremeZoomIn, 12), (TurnOn, 13), (TurnOff, 14),
                       (RotateBottomToRight, 15), (AppearLeft, 17), (AppearRight, 18))

  kTYPE TYPE = kTYPE::Illust;
  std::string IMAGE_NAME;
  kEFFECT EFFECT = kEFFECT::None;
  float DURATION = 0;
  int32_t POS_X = 0;
  int32_t POS_Y = 0;
  float VALUE = 0;
  // A new field has to be named here too, because the macro works only from the names in its list.
  QM_RECORD(VNIllustData, TYPE, IMAGE_NAME, EFFECT, DURATION, POS_X, POS_Y, VALUE)
};
