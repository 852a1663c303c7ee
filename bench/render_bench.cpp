// Cost of drawing the sample screen (widgets, clipped list, labels, sparks): the draw
// list submission alone, and a whole frame drawn off-screen. Run with
// SDL_VIDEODRIVER=offscreen on machines without a display.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/templates/Templates.h"
#include "ui/RegisterUiComponents.h"
#include "ui/UiDrawing.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The sample screen after a second of frames, so its sparks are flying.
class SampleScreen {
 public:
  SampleScreen() {
    ui::RegisterUiComponents();
    if (!engine::Templates::Instantiate("Prefabs/Samples/SampleScreen", nullptr)) std::abort();
    for (int i = 0; i < 60; ++i) m_App.Step(kFrameSeconds);
  }
  engine::Scene& GetScene() { return m_Scene; }

 private:
  engine::Scene m_Scene;
  engine::Application m_App{m_Scene};
};

void Submit(engine::Scene& scene, engine::DrawList& list) {
  list.Clear();
  ui::SubmitWidgets(scene, list);
  list.Sort();
}

void BM_SubmitSampleScreen(benchmark::State& state) {
  SampleScreen screen;
  engine::DrawList list;
  for (auto _ : state) {
    Submit(screen.GetScene(), list);
    benchmark::DoNotOptimize(list.Commands().data());
  }
  state.counters["commands"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_SubmitSampleScreen);

void BM_OffscreenFrameSampleScreen(benchmark::State& state) {
  engine::Display display({.title = "render_bench", .headless = true});
  SampleScreen screen;
  engine::DrawList list;
  engine::Renderer& renderer = display.GetRenderer();
  for (auto _ : state) {
    Submit(screen.GetScene(), list);
    renderer.Draw(list);
    renderer.Present();
  }
}
BENCHMARK(BM_OffscreenFrameSampleScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
