// Start-up: a launch to the title, and to the lobby after the guest sign-in, on the embedded
// backend with a warm bundle cache and an otherwise empty data folder. Wall time of the whole
// process (paced frames, as a player sees it), several runs.
#include <cstdio>
#include <vector>

#include "GameRun.h"

namespace {

constexpr int kRuns = 5;

void Measure(bench::GameBench& game, const char* label, const char* script) {
  std::vector<double> wall;
  for (int run = 0; run < kRuns; ++run)
    wall.push_back(game.RunScript(bench::GameBench::Script(script)).wallSeconds);
  std::printf("%-44s min %6.2f s  median %6.2f s  (%d runs)\n", label,
              *std::min_element(wall.begin(), wall.end()), bench::Median(wall), kRuns);
}

}  // namespace

int main(int, char** argv) {
  bench::GameBench game(argv[0]);
  Measure(game, "launch to the title", "to-title.script");
  // The prologue of a first launch shows its skip button after 2 s; the script taps it then.
  // The skip only speeds the scroll up, so most of the lobby's time is the prologue's: the
  // permission notice after it shows where the sign-in's part begins.
  Measure(game, "launch to the end of the prologue (skipped)", "to-permission.script");
  Measure(game, "launch to the lobby (guest, prologue skipped)", "to-lobby.script");
  return 0;
}
