// Frame cost of the busiest screens, measured inside the game: each screen is reached by a
// scripted run on the real game (a child of this program, so every screen starts from a
// fresh launch), then held at the fixed 60 frames a second while every frame's phases are
// timed apart: update (the scene's hooks, tasks and destroys), layout (the text layout of
// every shown label, which drawing would otherwise do on demand), draw submission (filling
// and sorting the draw list) and the headless draw of the changed area. The process's CPU
// over a held while gives the CPU per second of a still screen and of a line typing.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameRun.h"
#include "app/GameServices.h"
#include "app/StartupScene.h"
#include "app/script/LogTail.h"
#include "app/script/ScriptedRun.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/SdlHost.h"
#include "engine/util/Random.h"
#include "story/manager/StoryManager.h"
#include "story/records/StoryScriptFile.h"
#include "ui/UILabel.h"
#include "ui/UiDrawing.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr size_t kLogLinesKept = 30;
constexpr double kSettleSeconds = 1;
constexpr double kHoldSeconds = 5;
// The row's line types for about 4 s (25 ms a character); the typing figure is taken
// within that, the still one once the line and its end delay are over.
constexpr double kTypingSeconds = 2.5;
constexpr double kTypedOutSeconds = 3;

// A row with a background, two characters, an illustration and a screen effect, with a
// long line so that it types for a while.
constexpr const char* kStoryRow = R"([
  {"INDEX": 1,
   "BG": {"IMAGE_NAME": "bg_ruined_city", "EFFECT": 0},
   "CHARACTER": [{"CODE": 2, "BODY": 1, "FACE": 16, "POSITION": 1},
                 {"CODE": 3, "BODY": 1, "FACE": 0, "POSITION": 2}],
   "ILLUST": {"TYPE": 0, "IMAGE_NAME": "Crop_illust_radio", "EFFECT": 0, "POS_X": 0, "POS_Y": 420},
   "SCREEN_EFFECT": {"IMAGE_NAME": "se_red", "EFFECT": 0},
   "SCRIPT": {"ENGLISH": "Two survivors listen to the old radio. Between the bursts of static a voice reads out the names of the shelters that still answer, one by one.", "TYPE": 1},
   "ESCAPE": 1}])";

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return bench::Seconds(usage.ru_utime) + bench::Seconds(usage.ru_stime);
}

// Lays out every label drawing would reach (active, shown, not fully clear) now, so the
// draw submission after it finds the layouts done.
void LayOutShownLabels(engine::Scene& scene) {
  for (const auto& root : scene.Roots()) {
    for (ui::UILabel* label : root->GetComponentsInChildren<ui::UILabel>()) {
      if (label->IsActiveAndEnabled() && label->FinalAlpha() > 0) label->Layout();
    }
  }
}

struct HeldCost {
  int frames = 0;
  double updateSeconds = 0, layoutSeconds = 0, submitSeconds = 0, drawSeconds = 0;
  double cpuSeconds = 0, wallSeconds = 0;

  void Print(std::FILE* out, const char* label) const {
    const double perFrame = 1000.0 / frames;
    std::fprintf(out,
                 "%-34s update %6.3f  layout %6.3f  submit %6.3f  draw %6.3f ms a frame;"
                 "  %6.3f CPU-s/s\n",
                 label, updateSeconds * perFrame, layoutSeconds * perFrame,
                 submitSeconds * perFrame, drawSeconds * perFrame, cpuSeconds / wallSeconds);
  }
};

// Runs the application loop's frame (input, scene frame, present, paced wait) with each
// phase timed.
HeldCost Hold(engine::Application& app, engine::SdlHost& host, double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto since = [](Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
  };
  HeldCost cost;
  const double cpuBefore = CpuSeconds();
  const Clock::time_point start = Clock::now();
  for (; cost.frames < static_cast<int>(seconds / kFrameSeconds); ++cost.frames) {
    host.PollEvents(app);
    Clock::time_point phase = Clock::now();
    app.GetScene().Frame(kFrameSeconds);
    cost.updateSeconds += since(phase);
    phase = Clock::now();
    LayOutShownLabels(app.GetScene());
    cost.layoutSeconds += since(phase);
    host.Present(app.GetScene());
    cost.submitSeconds += host.LastPresentTimes().submitSeconds;
    cost.drawSeconds += host.LastPresentTimes().drawSeconds;
    host.WaitForNextFrame(kFrameSeconds);
  }
  cost.wallSeconds = since(start);
  cost.cpuSeconds = CpuSeconds() - cpuBefore;
  return cost;
}

// The child: plays `scriptPath` on the game in this process, then holds the screen it ends
// on (and, with `storyRow`, plays the row in place of the story playing) and writes the figures to
// `figuresPath`.
int MeasureInGame(const std::string& scriptPath, const char* label, bool storyRow,
                  const std::string& figuresPath) {
  Script script;
  if (!LoadScript(scriptPath, script)) return 1;
  LogTail log(kLogLinesKept);
  engine::Random::Shared().Seed(1);
  RegisterGameComponents();
  GameServices services;
  std::string error;
  if (!services.Start(error)) {
    std::fprintf(stderr, "cannot start the local backend: %s\n", error.c_str());
    return 1;
  }
  engine::Font::Default();
  engine::Display display({.headless = true});
  engine::Scene scene;
  engine::Application app(scene);
  engine::SdlHost host(display);
  host.AddDrawSource(ui::SubmitWidgets);
  BuildStartupScene(scene);
  if (RunScript(script, app, host, display, kFrameSeconds, {}, log) != 0) return 1;

  std::FILE* figures = std::fopen(figuresPath.c_str(), "w");
  if (!figures) return 1;
  Hold(app, host, kSettleSeconds);
  Hold(app, host, kHoldSeconds).Print(figures, label);
  if (storyRow) {
    StoryManager* story = StoryManager::Instance();
    story->SetEpisodeData(ParseStoryScript(kStoryRow));
    if (!story->Play(Quillmark::VNScriptInterpreter::kSCRIPT_TYPE::Script)) return 1;
    Hold(app, host, kTypingSeconds).Print(figures, "story row, line typing");
    Hold(app, host, kTypedOutSeconds);
    Hold(app, host, kHoldSeconds).Print(figures, "story row, line typed (still)");
  }
  std::fclose(figures);
  return log.ErrorLogged() ? 1 : 0;
}

void Measure(bench::GameBench& game, const std::string& self, const char* label, const char* script,
             bool storyRow) {
  const std::filesystem::path data = game.FreshData();
  const std::filesystem::path figures = data / "figures.txt";
  std::vector<std::string> argv{self, "--in-game", bench::GameBench::Script(script), label,
                                figures.string()};
  if (storyRow) argv.emplace_back("--story-row");
  game.Check(game.RunInGameEnvironment(argv, data), script);
  std::ifstream in(figures);
  std::fputs(std::string(std::istreambuf_iterator<char>(in), {}).c_str(), stdout);
  std::filesystem::remove_all(data);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 5 && std::strcmp(argv[1], "--in-game") == 0) {
    const bool storyRow = argc >= 6 && std::strcmp(argv[5], "--story-row") == 0;
    return MeasureInGame(argv[2], argv[3], storyRow, argv[4]);
  }
  const std::string self = std::filesystem::absolute(argv[0]).string();
  bench::GameBench game(argv[0]);
  Measure(game, self, "lobby (name popup, still)", "to-lobby.script", false);
  Measure(game, self, "day play", "to-day-play.script", false);
  Measure(game, self, "start story, line typed (still)", "to-story.script", true);
  return 0;
}
