// Cost of reading outside JSON: an object of many members, as a hostile body or a large
// user document would be. Run with --benchmark_filter=. and compare the fitted complexity.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/json/Json.h"

namespace {

std::string ObjectOfMembers(int64_t count) {
  std::string text = "{";
  for (int64_t i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += "\"k" + std::to_string(i) + "\":" + std::to_string(i);
  }
  return text + "}";
}

void BM_ParseWideObject(benchmark::State& state) {
  const std::string text = ObjectOfMembers(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(engine::ParseJson(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseWideObject)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

}  // namespace

BENCHMARK_MAIN();
