/*
 * Simulates a phone inside the process: one shared state object holds the settings, and the static
 * methods read or replace its fields. Vibration is only counted, and quitting goes to an installed
 * handler. Opening an address is the one service that reaches the desktop; it passes a check
 * first, then goes to the hook if one is set, or else to a spawned opener.
 */
#include "engine/device/Device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

std::string HostModel() {
  utsname host{};
  if (::uname(&host) != 0) return "Linux";
  return std::string(host.sysname) + " " + host.machine;
}

struct DeviceState {
  int32_t width = 720;
  int32_t height = 1280;
  std::string model = HostModel();
  std::string version = "1.0.0";
  std::string platform = "Android";
  int32_t sleepTimeout = Device::kSystemSetting;
  std::string clipboard;
  int32_t vibrations = 0;
  std::function<void()> quit;
  std::function<void(const std::string&)> openUrlHook;
};

// Built on first use, so the defaults, HostModel() included, are worked out at the first call into
// Device.
DeviceState& State() {
  static DeviceState state;
  return state;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
         });
}

// Only web and mail addresses, with something after the scheme and no control
// characters or spaces that an opener could read as more than one address.
bool IsOpenableAddress(std::string_view url) {
  size_t schemeLength = StartsWithIgnoringCase(url, "http://")    ? 7
                        : StartsWithIgnoringCase(url, "https://") ? 8
                        : StartsWithIgnoringCase(url, "mailto:")  ? 7
                                                                  : 0;
  // A bare scheme is refused: "mailto:" has size 7, equal to its scheme length.
  if (schemeLength == 0 || url.size() == schemeLength) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Without the unsigned cast, bytes from 0x80 up could be negative where char is signed and
    // would be refused as control characters.
    auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

// True means the opener process was started, not that it managed to open the address. The address
// is a single argv element, so no shell splits or expands it.
bool Spawn(const std::string& url) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) return false;
  // Reaped aside so the opener never lingers as a zombie.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace

int32_t Device::ScreenWidth() {
  return State().width;
}
int32_t Device::ScreenHeight() {
  return State().height;
}
void Device::SetScreenSize(int32_t width, int32_t height) {
  // One bad dimension rejects the pair, so width and height change together or not at all.
  if (width <= 0 || height <= 0) {
    Log::Error("device: screen size must be positive");
    return;
  }
  State().width = width;
  State().height = height;
}

std::string Device::Model() {
  return State().model;
}
void Device::SetModel(std::string model) {
  State().model = std::move(model);
}
std::string Device::ApplicationVersion() {
  return State().version;
}
void Device::SetApplicationVersion(std::string version) {
  State().version = std::move(version);
}
std::string Device::Platform() {
  return State().platform;
}
void Device::SetPlatform(std::string platform) {
  State().platform = std::move(platform);
}

int32_t Device::SleepTimeout() {
  return State().sleepTimeout;
}
void Device::SetSleepTimeout(int32_t timeout) {
  State().sleepTimeout = timeout;
}

std::string Device::Clipboard() {
  return State().clipboard;
}
void Device::SetClipboard(std::string text) {
  State().clipboard = std::move(text);
}

void Device::Vibrate() {
  ++State().vibrations;
}
int32_t Device::VibrationCount() {
  return State().vibrations;
}

void Device::Quit() {
  if (State().quit) State().quit();
}
void Device::SetQuitHandler(std::function<void()> handler) {
  State().quit = std::move(handler);
}

bool Device::OpenURL(std::string_view url) {
  // The check comes before the hook, so a hook sees just the addresses that would otherwise be
  // spawned.
  if (!IsOpenableAddress(url)) {
    Log::Error("device: refused to open an address that is not http, https or mailto");
    return false;
  }
  // A string_view need not end in a null character; the copy supplies the one that argv needs.
  std::string address(url);
  if (State().openUrlHook) {
    State().openUrlHook(address);
    return true;
  }
  if (Spawn(address)) return true;
  Log::Error("device: cannot start xdg-open for " + address);
  return false;
}

void Device::SetOpenUrlHook(std::function<void(const std::string&)> hook) {
  State().openUrlHook = std::move(hook);
}

void Device::Reset() {
  // Assigning a fresh state also drops the quit handler and URL hook, and asks the host for its
  // model again.
  State() = DeviceState();
}

}  // namespace engine
