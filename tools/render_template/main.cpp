// Renders a template of the resource folder to a PNG, without a display:
//   render_template <template path> <output.png> [--frames N]
// The template is instantiated, with every component type of the game, in an empty scene (with a UI
// camera added when it has none), shown even when stored hidden, N frames run (default 2, so start
// hooks such as grid layout have run), and the 720 x 1280 design screen is drawn off-screen and
// written.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/StartupScene.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/render/Display.h"
#include "engine/templates/Templates.h"
#include "ui/UICamera.h"
#include "ui/UiDrawing.h"

namespace {

int Render(const std::string& templatePath, const std::string& output, int frames) {
  RegisterGameComponents();
  engine::Display display({.title = "render_template", .headless = true});
  engine::Scene scene;
  engine::Application app(scene);
  engine::GameObject* root = engine::Templates::Instantiate(templatePath, nullptr);
  if (!root) {
    std::fprintf(stderr, "render_template: cannot instantiate '%s'\n", templatePath.c_str());
    return 1;
  }
  // Pooled templates (popups, slots) are stored hidden until they are shown.
  root->SetActive(true);
  if (!scene.FindObjectOfType<ui::UICamera>()) {
    scene.CreateObject("UICamera")->AddComponent<ui::UICamera>();
  }
  for (int i = 0; i < frames; ++i) app.Step(1.0f / 60.0f);
  engine::DrawList list;
  ui::SubmitWidgets(scene, list);
  list.Sort();
  display.GetRenderer().Draw(list);
  if (!display.GetRenderer().Capture().SavePng(output)) {
    std::fprintf(stderr, "render_template: cannot write '%s'\n", output.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--frames")) {
    std::fprintf(stderr, "usage: render_template <template path> <output.png> [--frames N]\n");
    return 2;
  }
  const int frames = argc == 5 ? std::atoi(argv[4]) : 2;
  try {
    return Render(argv[1], argv[2], frames < 0 ? 0 : frames);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "render_template: %s\n", e.what());
    return 1;
  }
}
