#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Facts and services of the (simulated) phone. Main thread only.
class Device {
 public:
  static constexpr int32_t kNeverSleep = -1;
  static constexpr int32_t kSystemSetting = -2;

  // Pixels of the screen, portrait 720 x 1280 until set.
  static int32_t ScreenWidth();
  static int32_t ScreenHeight();
  static void SetScreenSize(int32_t width, int32_t height);

  static std::string Model();
  static void SetModel(std::string model);
  static std::string ApplicationVersion();
  static void SetApplicationVersion(std::string version);
  // "Android" until set.
  static std::string Platform();
  static void SetPlatform(std::string platform);

  static int32_t SleepTimeout();
  static void SetSleepTimeout(int32_t timeout);

  // In process only: nothing reaches the desktop's clipboard.
  static std::string Clipboard();
  static void SetClipboard(std::string text);

  static void Vibrate();
  static int32_t VibrationCount();

  // Calls the handler the application installed (none: nothing happens).
  static void Quit();
  static void SetQuitHandler(std::function<void()> handler);

  // Opens an http, https or mailto address with the desktop's opener, started with an
  // argument vector (no shell). False, logged, for any other address or a failed start.
  static bool OpenURL(std::string_view url);
  // Tests: addresses that pass the check go here instead of being opened (none: open).
  static void SetOpenUrlHook(std::function<void(const std::string&)> hook);

  // Back to the defaults above, hooks and recorders included.
  static void Reset();
};

}  // namespace engine
