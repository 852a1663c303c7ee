/*
 * Shifts a design position by a signed share of fixPixel on x and y, leaving z alone.
 */
#include "screens/tutorial/TutorialTarget.h"

engine::Vec3 GetFixedPosition(engine::Vec3 position, Quillmark::FixedPosition::kTYPE type,
                              engine::Vec2 fixPixel) {
  using kTYPE = Quillmark::FixedPosition::kTYPE;
  float share = 0;
  switch (type) {
    case kTYPE::Top:
      share = 1;
      break;
    case kTYPE::Bottom:
      share = -1;
      break;
    case kTYPE::HalfTop:
      share = 0.5f;
      break;
    case kTYPE::HalfBottom:
      share = -0.5f;
      break;
    default:
      return position;
  }
  // With y 300 and fixPixel.y 80, Top gives 380 and HalfBottom 260.
  return {position.x + fixPixel.x * share, position.y + fixPixel.y * share, position.z};
}
