#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>

#include "app/GameServices.h"
#include "app/ShowTemplate.h"
#include "app/StartupScene.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/SdlHost.h"
#include "ui/UiDrawing.h"

namespace {

constexpr float kFrameDuration = 1.0f / 60.0f;
// A headless run without --frames is a smoke run of one second.
constexpr uint64_t kHeadlessDefaultFrames = 60;

struct Options {
  bool headless = false;
  uint64_t frames = 0;       // 0: until the window closes
  std::string showTemplate;  // --show: only this template, no game
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--headless")
      options.headless = true;
    else if (arg == "--frames" && i + 1 < argc)
      options.frames = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--show" && i + 1 < argc)
      options.showTemplate = argv[++i];
  }
  if (options.headless && options.frames == 0) options.frames = kHeadlessDefaultFrames;
  return options;
}

// Opens the window (or the off-screen target), lets `build` fill the scene and runs
// the frame loop. `build` returns false when the scene cannot be made.
int RunWindow(const Options& options, const std::function<bool(engine::Scene&)>& build) {
  engine::Font::Default();  // fails at once when the font package is missing
  engine::Display display({.headless = options.headless});
  engine::Scene scene;
  engine::Application app(scene);
  engine::SdlHost host(display);
  // The game's own quit (the version gate's fatal popups, the lobby's exit) ends the loop.
  engine::Device::SetQuitHandler([&app] { app.Quit(); });
  host.AddDrawSource(ui::SubmitWidgets);
  if (!build(scene)) return 1;
  app.Run(host, kFrameDuration, options.frames);
  return 0;
}

int Play(const Options& options) {
  RegisterGameComponents();
  GameServices services;
  std::string error;
  if (!services.Start(error)) {
    std::fprintf(stderr, "shelter: cannot start the local backend: %s\n", error.c_str());
    return 1;
  }
  return RunWindow(options, [](engine::Scene& scene) {
    BuildStartupScene(scene);
    return true;
  });
}

int Show(const Options& options) {
  return RunWindow(options, [&](engine::Scene& scene) {
    if (BuildTemplateScene(scene, options.showTemplate)) return true;
    std::fprintf(stderr, "shelter: cannot show template '%s'\n", options.showTemplate.c_str());
    return false;
  });
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseOptions(argc, argv);
    return options.showTemplate.empty() ? Play(options) : Show(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shelter: %s\n", e.what());
    return 1;
  }
}
