#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The game binary's options.
struct Options {
  bool headless = false;
  uint64_t frames = 0;       // 0: until the window closes (or the script ends)
  std::string showTemplate;  // --show: only this template, no game
  std::string script;        // --script: play these steps, then exit
  std::string bot;           // --bot: play a whole run (normal or death), then exit
  std::optional<uint32_t> seed;
  std::string captureDir = ".";
  bool help = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // a usage error; the options are not to be used then
};

ParsedOptions ParseCommandLine(int argc, const char* const* argv);

extern const char* const kUsage;
