#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/store/KeyValueStore.h"
#include "tests/support/Harness.h"

namespace test {

// A fresh scene and an in-memory settings store for each service test. Header only: the
// start-up tests use it too.
class ServiceTest : public ::testing::Test {
 protected:
  ServiceTest() { engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory()); }

  // Steps frames until the condition holds (worker threads finish on their own time);
  // fails the test when it does not within the bound.
  void StepUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
    StepUntil(harness, condition, maxFrames);
  }
  static void StepUntil(Harness& frames, const std::function<bool()>& condition,
                        int maxFrames = 2000) {
    EXPECT_TRUE(frames.StepUntil(condition, maxFrames))
        << "the condition did not come true within " << maxFrames << " frames";
  }

  Harness harness;
};

}  // namespace test
