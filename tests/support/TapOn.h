#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Harness.h"

namespace test {

// Taps the centre of the collider of the object at `path` through its camera and the real
// input path. Fails, naming the reason, when the tap would not reach the object: not
// found, hidden, off the screen, covered, behind the busy overlay, or a disabled button.
testing::AssertionResult TapOn(Harness& harness, const std::string& path);

}  // namespace test
