// Loads a cached 64 MiB bundle through the download queue's load packet, stepped in 1/60 s
// frames as the game runs, and prints the time to the loaded bundle and the longest single
// frame while it loaded (the frame loop must not freeze), beside a bare read and hash of
// the same file.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/GameRun.h"  // Median
#include "bench/PacedFrames.h"
#include "bench/RandomBytes.h"
#include "content/bundle/BundleLoadPacket.h"
#include "content/packet/PacketManager.h"
#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/BundleHash.h"
#include "engine/io/Files.h"
#include "engine/io/ReadWholeFile.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr size_t kBytes = 64u << 20;
constexpr int kRounds = 5;
constexpr const char* kBundle = "big";

// The bundle enters the cache as a download does: a temporary file committed by its hash.
bool CacheBundle(const std::vector<uint8_t>& bundle, const engine::BundleHash& hash) {
  const std::optional<fs::path> file = engine::BundleCache::TemporaryFile(kBundle);
  if (!file) return false;
  std::ofstream(*file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bundle.data()),
             static_cast<std::streamsize>(bundle.size()));
  std::string error;
  if (engine::BundleCache::CommitDownload(kBundle, hash, hash, *file, error)) return true;
  std::fprintf(stderr, "bundle_load_bench: %s\n", error.c_str());
  return false;
}

bench::PacedFrames::Run WithLoadPacket(const engine::BundleHash& hash) {
  bench::PacedFrames frames;
  bool reported = false;
  // Kept past the frames, as the bundle manager keeps a loaded bundle.
  std::shared_ptr<const engine::LoadedBundle> loaded;
  auto packet = std::make_shared<Quillmark::BundleLoadPacket>(
      kBundle, "", [&reported, &loaded](bool error, const std::string&, auto bundle) {
        if (error || !bundle) std::fprintf(stderr, "bundle load failed\n");
        loaded = std::move(bundle);
        reported = true;
      });
  packet->SetHash(hash);
  Quillmark::PacketManager::Instance()->AddPacket(packet);
  bench::PacedFrames::Run run = frames.Until([&reported] { return reported; });
  Quillmark::PacketManager::Instance()->DisposeObject();
  return run;
}

double BareReadAndHash(const engine::BundleHash& hash) {
  const auto start = Clock::now();
  const std::optional<fs::path> file =
      engine::Files::Resolve("BundleCache/" + std::string(kBundle) + "/" + hash.ToString());
  const std::optional<std::vector<uint8_t>> bytes = engine::ReadWholeFile(*file);
  if (!bytes || engine::BundleHash::Of(*bytes) != hash) std::fprintf(stderr, "bare read failed\n");
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / "bundle_load_bench";
  fs::remove_all(folder);
  fs::create_directories(folder);
  engine::Files::SetDataFolder(folder);
  engine::BundleHash hash;
  {
    const std::vector<uint8_t> bundle =
        engine::BundleArchive::Build({{"big.bin", bench::RandomBytes(kBytes)}});
    hash = engine::BundleHash::Of(bundle);
    if (!CacheBundle(bundle, hash)) return 1;
  }
  engine::Scene scene;  // the queue's singleton lives in a scene
  std::vector<double> bare;
  std::vector<bench::PacedFrames::Run> runs;
  for (int round = 0; round < kRounds; ++round) {
    bare.push_back(BareReadAndHash(hash));
    runs.push_back(WithLoadPacket(hash));
  }
  std::sort(runs.begin(), runs.end(),
            [](const auto& a, const auto& b) { return a.wallSeconds < b.wallSeconds; });
  const bench::PacedFrames::Run& median = runs[runs.size() / 2];
  double longest = 0;
  for (const bench::PacedFrames::Run& run : runs) {
    longest = std::max(longest, run.longestFrameSeconds);
  }
  std::printf(
      "cached 64 MiB bundle: bare read and hash %.3f s; load packet %.3f s in %d frames, "
      "longest frame %.1f ms (of %d rounds)\n",
      bench::Median(bare), median.wallSeconds, median.frames, longest * 1000, kRounds);
  fs::remove_all(folder);
  return 0;
}
