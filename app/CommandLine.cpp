/*
 * Turns the argument vector into Options plus an error text. ParseCommandLine walks the arguments
 * once and stops at the first bad one; a walk that reaches the end goes on to CheckCombination,
 * which looks for options that exclude each other. The headless frame limit is filled in after
 * that check, so it cannot be taken for a --frames the user typed.
 */
#include "app/CommandLine.h"

#include "app/bot/BotGoal.h"

#include <charconv>
#include <limits>
#include <string_view>

const char* const kUsage =
    "usage: shelter [--headless] [--frames N] [--seed N]\n"
    "       shelter [--headless] --show TEMPLATE [--frames N]\n"
    "       shelter [--headless] --script FILE [--seed N] [--capture-dir DIR]\n"
    "       shelter [--headless] --bot RUN [--seed N]\n"
    "       shelter --help\n"
    "  --headless         no window (SDL's offscreen driver); without --frames or\n"
    "                     --script the run lasts one second\n"
    "  --frames N         stop after N frames\n"
    "  --show TEMPLATE    show one template of the resource folder instead of the game\n"
    "  --script FILE      play the steps of FILE, then exit: 0 when all passed\n"
    "  --bot RUN          play a whole run at the fixed frame step, then exit: RUN is\n"
    "                     normal (to the ending at day 180) or death (to a death ending)\n"
    "  --seed N           seed the game's random numbers\n"
    "  --capture-dir DIR  where the script's captures go (default: the current folder)\n";

namespace {

// A headless run without --frames is a smoke run of one second.
constexpr uint64_t kHeadlessDefaultFrames = 60;

// The end test makes the whole text count: "12" passes, while "12x", " 12", an empty text and a
// number too large for the type fail. After "12x" the value already holds 12, so callers must go
// by the result.
template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::string CheckCombination(const Options& options) {
  if (!options.script.empty() && !options.showTemplate.empty())
    return "--script and --show cannot be used together";
  // A nonzero count means --frames was given, because the parser refuses 0.
  if (!options.script.empty() && options.frames != 0)
    return "--script runs until its last step; --frames cannot be used with it";
  if (!options.bot.empty() && !ParseBotGoal(options.bot))
    return "--bot takes normal or death, not '" + options.bot + "'";
  if (!options.bot.empty() && (!options.script.empty() || !options.showTemplate.empty()))
    return "--bot cannot be used with --script or --show";
  if (!options.bot.empty() && options.frames != 0)
    return "--bot runs until its ending; --frames cannot be used with it";
  if (options.captureDir != "." && options.script.empty()) return "--capture-dir needs --script";
  // Empty text means no conflict.
  return {};
}

}  // namespace

ParsedOptions ParseCommandLine(int argc, const char* const* argv) {
  ParsedOptions parsed;
  Options& options = parsed.options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    const std::string_view value = hasValue ? argv[i + 1] : "";
    bool valueOk = hasValue;
    if (arg == "--help") {
      // The walk goes on after --help, so a later bad argument still sets the error.
      options.help = true;
      continue;
    }
    if (arg == "--headless") {
      options.headless = true;
      continue;
    }
    if (arg == "--frames") {
      // Zero is refused because in Options it means no limit.
      valueOk = hasValue && ReadNumber(value, options.frames) && options.frames > 0;
    } else if (arg == "--seed") {
      uint32_t seed = 0;
      valueOk = hasValue && ReadNumber(value, seed);
      options.seed = seed;
    } else if (arg == "--show" || arg == "--script" || arg == "--capture-dir" || arg == "--bot") {
      valueOk = hasValue && !value.empty();
      std::string& target = arg == "--show"     ? options.showTemplate
                            : arg == "--script" ? options.script
                            : arg == "--bot"    ? options.bot
                                                : options.captureDir;
      // A repeated option overwrites its earlier value.
      target = value;
    } else {
      parsed.error = "unknown option '" + std::string(arg) + "'";
      return parsed;
    }
    if (!valueOk) {
      parsed.error = std::string(arg) + " needs a " +
                     (arg == "--frames" || arg == "--seed" ? "number" : "value");
      return parsed;
    }
    // Steps over the value just used: in "--frames 10 --headless", i moves from 1 to 2 here and
    // the loop goes on at 3. Options without a value have already continued.
    ++i;
  }
  parsed.error = CheckCombination(options);
  // Scripts and bot runs end by themselves; a headless --show gets the limit too.
  if (options.headless && options.frames == 0 && options.script.empty() && options.bot.empty())
    options.frames = kHeadlessDefaultFrames;
  return parsed;
}
