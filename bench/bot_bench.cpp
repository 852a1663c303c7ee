// The whole `normal` bot run (to the normal ending at day 180) on a fresh data folder with a
// warm bundle cache: its CPU seconds and wall time.
#include <cstdio>
#include <fstream>
#include <string>

#include "GameRun.h"

int main(int, char** argv) {
  bench::GameBench game(argv[0]);
  const bench::GameCost cost = game.Check(
      game.Launch({"--bot", "normal", "--seed", "1"}, game.FreshData()), "the normal bot run");
  std::ifstream log(game.Log());
  std::string line, last;
  while (std::getline(log, line))
    if (!line.empty()) last = line;
  std::printf("normal bot run: %.2f CPU-s, %.2f s wall, peak RSS %.1f MiB\n%s\n", cost.cpuSeconds,
              cost.wallSeconds, cost.peakRssKiB / 1024.0, last.c_str());
  return 0;
}
