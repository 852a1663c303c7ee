#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/GameServices.h"
#include "app/StartupScene.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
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
  uint64_t frames = 0;  // 0: until the window closes
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--headless")
      options.headless = true;
    else if (arg == "--frames" && i + 1 < argc)
      options.frames = std::strtoull(argv[++i], nullptr, 10);
  }
  if (options.headless && options.frames == 0) options.frames = kHeadlessDefaultFrames;
  return options;
}

int Play(const Options& options) {
  engine::Font::Default();  // fails at once when the font package is missing
  RegisterGameComponents();
  GameServices services;
  std::string error;
  if (!services.Start(error)) {
    std::fprintf(stderr, "shelter: cannot start the local backend: %s\n", error.c_str());
    return 1;
  }
  engine::Display display({.headless = options.headless});
  engine::Scene scene;
  engine::Application app(scene);
  engine::SdlHost host(display);
  host.AddDrawSource(ui::SubmitWidgets);
  BuildStartupScene(scene);
  app.Run(host, kFrameDuration, options.frames);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Play(ParseOptions(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shelter: %s\n", e.what());
    return 1;
  }
}
