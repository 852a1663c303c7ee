/*
 * Finds the object by path, asks the screen code whether a tap would reach it, and only then sends
 * the tap at the point that check returned, running two frames.
 */
#include "tests/support/TapOn.h"

#include "framework/screens/ScreenTaps.h"

namespace test {

testing::AssertionResult TapOn(Harness& harness, const std::string& path) {
  engine::GameObject* object = harness.Find(path);
  if (!object) return testing::AssertionFailure() << "no active object at " << path;
  const Quillmark::TapCheck check = Quillmark::CheckTap(*object);
  if (!check.tappable)
    return testing::AssertionFailure() << "cannot tap " << path << ": " << check.refusal;
  harness.Tap(check.screenPoint.x, check.screenPoint.y);
  return testing::AssertionSuccess();
}

}  // namespace test
