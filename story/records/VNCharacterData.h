#pragma once

#include <cstdint>

#include "engine/json/Record.h"
#include "engine/util/Enum.h"

// One character on screen, composed from body, face and mouth pictures.
struct VNCharacterData {
  // Directions the framework plays; other codes belong to the game's character slot.
  QM_CLASS_ENUM_VALUES(kEFFECT, int32_t, (None, 0), (FadeOut, 1), (FadeIn, 2), (ZoomIn, 8),
                       (ZoomOut, 9))
  QM_CLASS_ENUM_VALUES(kPOSITION, int32_t, (Center, 0), (Left, 1), (Right, 2))
  QM_CLASS_ENUM_VALUES(kFACE, int32_t, (Neutral, 0), (Weakness, 9), (Thirst, 10), (Cold, 11),
                       (Hunger, 12), (Narcissism, 13), (Bluff, 14), (Thinking, 15),
                       (Benevolence, 16))

  int32_t CODE = 0;
  int32_t BODY = 0;
  int32_t FACE = 0;
  bool MOUTH = false;  // true: no lip movement
  int32_t EMOTION = 0;
  kEFFECT EFFECT = kEFFECT::None;
  kPOSITION POSITION = kPOSITION::Center;
  float DURATION = 0;
  QM_RECORD(VNCharacterData, CODE, BODY, FACE, MOUTH, EMOTION, EFFECT, POSITION, DURATION)
};
