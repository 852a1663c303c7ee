// Cost of drawing the sample screen (widgets, clipped list, labels, sparks): the draw
// list submission alone, a whole frame drawn off-screen, and the CPU a second of the screen
// costs as the game shows it. Run with SDL_VIDEODRIVER=offscreen on machines without a
// display.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlHost.h"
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
  engine::Application& GetApplication() { return m_App; }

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

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The sample screen as the game shows it: stepped and presented at 60 frames a second, only
// the area its sparks change redrawn, the rest of each frame waited out. The counter is the
// process's CPU seconds per second of it (headless: the copy to a window is left out).
void BM_SampleScreenHeldAt60(benchmark::State& state) {
  engine::Display display({.title = "render_bench", .headless = true});
  SampleScreen screen;
  engine::SdlHost host(display);
  host.AddDrawSource(ui::SubmitWidgets);
  constexpr int kHeldFrames = 180;
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    const double cpuBefore = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    screen.GetApplication().Run(host, kFrameSeconds, kHeldFrames);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu += CpuSeconds() - cpuBefore;
  }
  state.counters["CPU-s/s"] = cpu / wall;
}
BENCHMARK(BM_SampleScreenHeldAt60)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
