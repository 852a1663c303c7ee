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
  return {position.x + fixPixel.x * share, position.y + fixPixel.y * share, position.z};
}

engine::Vec2 DevicePoint(const TutorialScreen& screen, engine::Vec2 designPosition) {
  const engine::Vec2 ratio = screen.fit.Ratio;
  auto axis = [](float design, float ratioAxis, float game, float device) {
    return device / game * (design / ratioAxis + game / 2);
  };
  return {axis(designPosition.x, ratio.x, screen.gameSize.x, screen.deviceSize.x),
          axis(designPosition.y, ratio.y, screen.gameSize.y, screen.deviceSize.y)};
}
