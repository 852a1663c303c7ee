// Frame cost of a screen from the outside: the same scripted run twice, once ending on the
// screen and once staying on it a while longer at the paced 60 frames a second; the CPU
// difference is what the screen costs (update, layout, draw submission and the headless
// render together), per frame and per second.
#include <cstdio>

#include "GameRun.h"

namespace {

constexpr double kStaySeconds = 10;
constexpr double kFramesPerSecond = 60;

void Measure(bench::GameBench& game, const char* label, const char* script) {
  const double base = game.RunScript(bench::GameBench::Script(script)).cpuSeconds;
  const double stayed = game.RunScript(game.ScriptWaiting(script, kStaySeconds)).cpuSeconds;
  const double perSecond = (stayed - base) / kStaySeconds;
  std::printf("%-28s %6.3f CPU-s/s  %6.2f CPU-ms a frame\n", label, perSecond,
              perSecond * 1000 / kFramesPerSecond);
}

}  // namespace

int main(int, char** argv) {
  bench::GameBench game(argv[0]);
  Measure(game, "lobby (still)", "to-lobby.script");
  Measure(game, "day play", "to-day-play.script");
  return 0;
}
