/*
 * Opens the story player over a small user document and taps it forward until a wanted row is
 * reached.
 */
#include "tests/screens/common/StoryHudFixture.h"

namespace test {

StoryHudTest::StoryHudTest(const std::string& name) {
  SetUser(R"({"USER": {"NAME": ")" + name + R"(", "DATE": 9}})");
  Story().Initialization(true);
}

void StoryHudTest::TapUntilRow(int32_t row) {
  // Gives up after 60 taps, each followed by 2 s of frames.
  for (int i = 0; i < 60 && Story().GetCurrentIndex() != row; ++i) {
    harness.Tap(360, 300);
    harness.Step(20, kFRAME);
  }
  ASSERT_EQ(Story().GetCurrentIndex(), row);
}

}  // namespace test
