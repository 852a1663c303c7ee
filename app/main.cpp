#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/GameServices.h"
#include "app/ShowTemplate.h"
#include "app/StartupScene.h"
#include "app/bot/BotRun.h"
#include "app/script/LogTail.h"
#include "app/script/ScriptedRun.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/SdlHost.h"
#include "engine/util/Random.h"
#include "ui/UiDrawing.h"

namespace {

constexpr float kFrameDuration = 1.0f / 60.0f;
// Log lines shown when a script fails.
constexpr size_t kLogLinesKept = 30;

struct Window {
  engine::Display& display;
  engine::Application& app;
  engine::SdlHost& host;
};

// Opens the window (or the off-screen target), lets `build` fill the scene, then hands the
// window to `run`, whose result is the exit status. `build` returns false when the scene
// cannot be made.
int RunWindow(const Options& options, const std::function<bool(engine::Scene&)>& build,
              const std::function<int(Window&)>& run) {
  engine::Font::Default();  // fails at once when the font package is missing
  engine::Display display({.headless = options.headless});
  engine::Scene scene;
  engine::Application app(scene);
  engine::SdlHost host(display);
  // The game's own quit (the version gate's fatal popups, the lobby's exit) ends the loop.
  engine::Device::SetQuitHandler([&app] { app.Quit(); });
  host.AddDrawSource(ui::SubmitWidgets);
  if (!build(scene)) return 1;
  Window window{display, app, host};
  return run(window);
}

int RunFrames(const Options& options, Window& window) {
  window.app.Run(window.host, kFrameDuration, options.frames);
  return 0;
}

int Play(const Options& options) {
  Script script;
  if (!options.script.empty() && !LoadScript(options.script, script)) return 1;
  // Kept from the start, so errors of the start-up count against the script or the bot.
  std::unique_ptr<LogTail> log;
  if (!options.script.empty() || !options.bot.empty())
    log = std::make_unique<LogTail>(kLogLinesKept);
  if (options.seed) engine::Random::Shared().Seed(*options.seed);
  RegisterGameComponents();
  GameServices services;
  std::string error;
  if (!services.Start(error)) {
    std::fprintf(stderr, "shelter: cannot start the local backend: %s\n", error.c_str());
    return 1;
  }
  const auto build = [](engine::Scene& scene) {
    BuildStartupScene(scene);
    return true;
  };
  if (!log) return RunWindow(options, build, [&](Window& w) { return RunFrames(options, w); });
  if (const std::optional<BotGoal> goal = ParseBotGoal(options.bot)) {
    return RunWindow(options, build, [&](Window& w) {
      // Unpaced: the fixed step alone makes the run's time.
      ScriptContext context = WindowContext(w.app, w.host, w.display, kFrameDuration, false, {});
      return RunBot(*goal, context, *log);
    });
  }
  return RunWindow(options, build, [&](Window& w) {
    return RunScript(script, w.app, w.host, w.display, kFrameDuration, options.captureDir, *log);
  });
}

int Show(const Options& options) {
  const auto build = [&](engine::Scene& scene) {
    if (BuildTemplateScene(scene, options.showTemplate)) return true;
    std::fprintf(stderr, "shelter: cannot show template '%s'\n", options.showTemplate.c_str());
    return false;
  };
  return RunWindow(options, build, [&](Window& w) { return RunFrames(options, w); });
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedOptions parsed = ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "shelter: %s\n%s", parsed.error.c_str(), kUsage);
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  try {
    const Options& options = parsed.options;
    return options.showTemplate.empty() ? Play(options) : Show(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shelter: %s\n", e.what());
    return 1;
  }
}
