#pragma once

#include <cstdint>
#include <string>

#include "story/manager/StoryManager.h"
#include "tests/screens/common/HudFixture.h"

namespace test {

// The bars and overlays with the story player opened as a sign-in opens it, for a survivor
// of that name on day 9.
class StoryHudTest : public HudTest {
 protected:
  explicit StoryHudTest(const std::string& name = "Sky");

  static StoryManager& Story() { return *StoryManager::Instance(); }
  // Taps the talk box on until the story shows that row; fails the test when it never does.
  void TapUntilRow(int32_t row);
};

}  // namespace test
