// Reading the design tables and a large story script into records, against a bare
// nlohmann parse of the same bytes, as a ratio measured in one run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/TableManager.h"
#include "engine/json/Record.h"
#include "story/records/StoryScriptFile.h"

namespace {

using Clock = std::chrono::steady_clock;

// Fastest repeats its work this many times, so the four figures main takes cost 120 timed runs.
constexpr int kRounds = 30;
// Rows of the generated episode: a long chapter of the sample prologue repeated.
constexpr size_t kStoryRows = 20000;

// A file that cannot be opened is reported on stderr and gives an empty string, which nlohmann's
// parse later rejects by throwing.
std::string ReadSample(const std::string& relative) {
  std::ifstream in(std::string(QM_SOURCE_DIR) + "/assets/Bundles/Scripts/" + relative,
                   std::ios::binary);
  if (!in) std::fprintf(stderr, "loading_bench: cannot read %s\n", relative.c_str());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Table {
  std::string text;
  // Gives the record count; hiding the record type here lets tables of different types share one
  // vector.
  std::function<size_t(const std::string&)> toRecords;
};

template <typename T>
Table TableOf(const std::string& name) {
  // The text is read here once, so file access stays out of the timed work.
  return {ReadSample(name + ".json"),
          [](const std::string& text) { return engine::RecordArrayFromText<T>(text).size(); }};
}

// Appends whole copies until the target is reached, so the count can overshoot: 300 source rows
// would take 67 passes and give 20,100. The source must hold at least one row, or the loop never
// ends.
std::string LargeStoryScript() {
  const nlohmann::json rows = nlohmann::json::parse(ReadSample("STORY/Prologue.json"));
  nlohmann::json large = nlohmann::json::array();
  while (large.size() < kStoryRows)
    for (const nlohmann::json& row : rows) large.push_back(row);
  return large.dump();
}

// The fastest of kRounds runs of `work`, in seconds.
double Fastest(const std::function<void()>& work) {
  double best = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    const Clock::time_point start = Clock::now();
    work();
    // Interference from other processes mostly adds time, so the minimum lies closest to the
    // undisturbed cost.
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

// Takes both times in seconds: 0.012 and 0.004 print as 12.00 ms, 4.00 ms and ratio 3.00.
void Report(const char* what, size_t bytes, double records, double bare) {
  std::printf("%-28s %8.1f KiB  records %7.2f ms  bare parse %7.2f ms  ratio %.2f\n", what,
              static_cast<double>(bytes) / 1024.0, records * 1e3, bare * 1e3, records / bare);
}

}  // namespace

int main() {
  const std::vector<Table> tables = {
      TableOf<ValueData>("VALUE"),
      TableOf<ScheduleData>("SCHEDULE"),
      TableOf<ShopData>("SHOP"),
      TableOf<StateTableData>("STATE"),
      TableOf<ItemTableData>("ITEM"),
      TableOf<GalleryTableData>("GALLERY"),
      TableOf<TutorialData>("TUTORIAL"),
      TableOf<RandomBoxData>("RANDOM_BOX"),
      TableOf<StorySeqTableData>("STORY_SEQ"),
      TableOf<EmotionData>("EMOTION"),
      TableOf<PerformData>("PERFORM"),
      TableOf<AdData>("AD"),
  };
  size_t tableBytes = 0;
  for (const Table& table : tables) tableBytes += table.text.size();
  // Every timed lambda adds its sizes here and the exit status reads the sum, which keeps the
  // compiler from dropping the parses as unused.
  size_t sink = 0;
  const double tableRecords = Fastest([&] {
    for (const Table& table : tables) sink += table.toRecords(table.text);
  });
  const double tableBare = Fastest([&] {
    for (const Table& table : tables) sink += nlohmann::json::parse(table.text).size();
  });
  Report("design tables (12 files)", tableBytes, tableRecords, tableBare);

  const std::string story = LargeStoryScript();
  const double storyRecords = Fastest([&] { sink += ParseStoryScript(story).size(); });
  const double storyBare = Fastest([&] { sink += nlohmann::json::parse(story).size(); });
  Report("story script (20,000 rows)", story.size(), storyRecords, storyBare);
  return sink == 0 ? 1 : 0;
}
