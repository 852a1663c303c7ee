/*
 * Checks the static device state: default facts, setters, the vibration count, the quit handler,
 * and the filter that decides which addresses reach the open hook. The state is shared by the
 * whole process, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Device;

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Device::Reset();
    Device::SetOpenUrlHook([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override { Device::Reset(); }

  std::vector<std::string> opened;

 private:
  test::LogCapture m_Log;  // keeps the expected refusals out of the output
};

TEST_F(DeviceTest, FactsHaveDefaultsAndCanBeSet) {
  EXPECT_EQ(Device::ScreenWidth(), 720);
  EXPECT_EQ(Device::ScreenHeight(), 1280);
  EXPECT_EQ(Device::Platform(), "Android");
  EXPECT_FALSE(Device::Model().empty());
  Device::SetScreenSize(1080, 2340);
  // One bad side refuses the whole size: the height stays 2340 and does not become 100.
  Device::SetScreenSize(0, 100);  // refused
  EXPECT_EQ(Device::ScreenWidth(), 1080);
  EXPECT_EQ(Device::ScreenHeight(), 2340);
  Device::SetClipboard("code-123");
  EXPECT_EQ(Device::Clipboard(), "code-123");
  Device::Vibrate();
  Device::Vibrate();
  EXPECT_EQ(Device::VibrationCount(), 2);
  int quits = 0;
  Device::Quit();  // no handler: nothing
  Device::SetQuitHandler([&quits] { ++quits; });
  Device::Quit();
  // The quit made before the handler was set is not kept for later, so the count is 1 and not 2.
  EXPECT_EQ(quits, 1);
}

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses) {
  struct Case {
    std::string url;
    bool opens;
  };
  // The scheme is matched without regard to case. A scheme with nothing after it is refused, as is
  // an address containing a space or a line break.
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"HTTP://example.com", true},
      {"mailto:support@example.com?subject=Help", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"https://a.com/ x", false},
      {"https://a.com/\nhttps://b.com", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Device::OpenURL(c.url), c.opens) << c.url;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy", "HTTP://example.com",
                                              "mailto:support@example.com?subject=Help"}));
}

}  // namespace
