// Memory: peak RSS (the child's VmHWM, from getrusage) of a launch that ends in the lobby,
// of one that goes on to the day-play screen and of one that stops in a story row.
#include <cstdio>

#include "GameRun.h"

namespace {

void Measure(bench::GameBench& game, const char* label, const char* script) {
  const bench::GameCost cost = game.RunScript(bench::GameBench::Script(script));
  std::printf("%-36s peak RSS %6.1f MiB\n", label, cost.peakRssKiB / 1024.0);
}

}  // namespace

int main(int, char** argv) {
  bench::GameBench game(argv[0]);
  Measure(game, "lobby", "to-lobby.script");
  Measure(game, "day play (after the plan)", "to-day-play.script");
  Measure(game, "story row (start story, typing)", "to-story.script");
  return 0;
}
