// Cost of merging a change reply's mail section into a mailbox of the same size, as a
// reply touching every stored mail would.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/store/SectionMerge.h"

namespace {

void BM_MergeMailIntoEqualMailbox(benchmark::State& state) {
  const int64_t count = state.range(0);
  std::vector<Mail> mailbox(static_cast<size_t>(count));
  std::string text = "{";
  for (int64_t i = 0; i < count; ++i) {
    mailbox[static_cast<size_t>(i)].MAIL_ID = static_cast<decltype(Mail::MAIL_ID)>(i);
    text += (i > 0 ? ",\"" : "\"") + std::to_string(i) + "\":{\"OPEN_DT\":1}";
  }
  // Read as a reply is: building it member by member would itself be quadratic.
  const engine::Json section = engine::ParseJson(text + "}").value();
  for (auto _ : state) {
    std::vector<Mail> list = mailbox;
    MergeNotices notices;
    ParseToMailData(section, list, notices);
    benchmark::DoNotOptimize(list);
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_MergeMailIntoEqualMailbox)->RangeMultiplier(4)->Range(1 << 8, 1 << 16)->Complexity();

}  // namespace

BENCHMARK_MAIN();
