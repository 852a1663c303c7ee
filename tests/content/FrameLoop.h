#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/Harness.h"

namespace test {

// Steps fixed frames until the condition holds; the loopback server runs on its own
// thread, so each frame also gives it a moment. False when it never held.
inline bool StepUntil(Harness& harness, const std::function<bool()>& done) {
  return harness.StepUntil(done, 4000, 0.125f);
}

// Steps a few frames more, for checks that nothing else happens.
inline void StepFrames(Harness& harness, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    harness.Step(1, 0.125f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace test
