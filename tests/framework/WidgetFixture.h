#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/media/RecordingAudioBackend.h"
#include "tests/support/Harness.h"

namespace test {

// A scene set up as the start-up leaves it: UI root, the two audio channels, the
// registry and the pools over the real resource folder, the local texts in English.
class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest();
  ~WidgetTest() override;

  // Names of the sounds started so far, in order.
  std::vector<std::string> SoundsPlayed() const;

  Harness harness;
  std::shared_ptr<engine::RecordingAudioBackend> audio;
};

}  // namespace test
