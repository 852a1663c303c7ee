// Downloads from the embedded content server with curl's command line and through the game,
// polled once a 1/60 s frame as the game polls, and prints each as a ratio to curl:
//   - one 64 MiB file through WebRequest;
//   - one 64 MiB bundle through the download queue's bundle download with its hash check;
//   - the sample bundles' check (list, manifest and every bundle on an empty cache) through
//     the bundle manager, with its frame count, then their loads.
// Each figure is the median of a few rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/GameRun.h"
#include "bench/PacedFrames.h"
#include "bench/RandomBytes.h"
#include "content/bundle/BundleDownloadPacket.h"
#include "content/bundle/BundleManager.h"
#include "content/packet/PacketManager.h"
#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleHash.h"
#include "engine/http/WebRequest.h"
#include "engine/io/Files.h"
#include "server/EmbeddedBackend.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
using Quillmark::BundleManager;
using Quillmark::PacketManager;
using Result = BundleManager::kRESULT_TYPE;

constexpr size_t kBytes = 64u << 20;
constexpr int kRounds = 5;
constexpr auto kFrame = std::chrono::microseconds(16667);
constexpr const char* kBigBundle = "big";

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// One curl command line fetching every url to its own file in `out`.
double WithCurl(const std::vector<std::string>& urls, const fs::path& out) {
  fs::remove_all(out);
  fs::create_directories(out);
  std::string command = "curl -s";
  for (size_t i = 0; i < urls.size(); ++i) {
    command += " -o '" + (out / std::to_string(i)).string() + "' '" + urls[i] + "'";
  }
  const auto start = Clock::now();
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "curl failed\n");
  return Seconds(start);
}

double WithWebRequest(const std::string& url, const fs::path& out) {
  engine::WebRequest::Options options;
  options.url = url;
  options.downloadFile = out;
  fs::remove(out);  // as curl's, the file is new
  const auto start = Clock::now();
  engine::WebRequest request(std::move(options));
  request.Send();
  while (!request.IsDone()) std::this_thread::sleep_for(kFrame);
  if (!request.Error().empty()) std::fprintf(stderr, "download: %s\n", request.Error().c_str());
  return Seconds(start);
}

// A fresh data folder, so the bundle cache starts empty.
void FreshDataFolder(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  engine::Files::SetDataFolder(folder);
}

// The big bundle through the download queue, as the bundle manager queues a download.
bench::PacedFrames::Run WithBundleDownload(const std::string& url, const engine::BundleHash& hash,
                                           const fs::path& data) {
  FreshDataFolder(data);
  bench::PacedFrames frames;
  bool reported = false;
  auto packet = std::make_shared<Quillmark::BundleDownloadPacket>(
      kBigBundle, url,
      [&reported](bool error, const std::string&, const std::string&, const engine::BundleHash&,
                  std::shared_ptr<const engine::LoadedBundle>) {
        if (error) std::fprintf(stderr, "bundle download failed\n");
        reported = true;
      });
  packet->SetHash(hash);
  PacketManager::Instance()->AddPacket(packet);
  bench::PacedFrames::Run run = frames.Until([&reported] { return reported; });
  PacketManager::Instance()->DisposeObject();
  return run;
}

// A bundle check on an empty cache as the version gate runs it: the list, the manifest and
// every download, then every load.
struct SampleCheck {
  bench::PacedFrames::Run download;
  bench::PacedFrames::Run load;
};

SampleCheck WithBundleCheck(const std::string& contentAddress, const fs::path& data) {
  FreshDataFolder(data);
  bench::PacedFrames frames;
  BundleManager* manager = BundleManager::Instance();
  int downloadsLeft = -1;
  int loadsLeft = -1;
  bool failed = false;
  manager->Initialization(1, true, contentAddress);
  manager->ReqBundleData("BundleData.json", false, [&](Result result) {
    if (result == Result::NeedToAll || result == Result::NeedToPart) {
      downloadsLeft = manager->GetDownloadPacketCount();
      manager->ReqBundleDownload(nullptr);
    } else if (result == Result::ProceedToTheNext && downloadsLeft > 0) {
      --downloadsLeft;
    } else if (result == Result::ProceedToTheNext && loadsLeft > 0) {
      --loadsLeft;
    } else if (result != Result::ProceedToTheNext) {
      failed = true;
    }
  });
  SampleCheck check;
  check.download = frames.Until([&] { return failed || downloadsLeft == 0; });
  loadsLeft = manager->GetLoadPacketCount();
  manager->ReqBundleLoad(nullptr);
  check.load = frames.Until([&] { return failed || loadsLeft == 0; });
  if (failed) std::fprintf(stderr, "bundle check failed\n");
  manager->DisposeObject();
  PacketManager::Instance()->DisposeObject();
  return check;
}

// The sample bundles as the game ships them, built by the bundle builder beside bench/.
std::vector<std::string> BuildSampleBundles(const char* benchProgram, const fs::path& content,
                                            const std::string& contentAddress) {
  const fs::path build = fs::absolute(benchProgram).parent_path().parent_path();
  const std::string source = QM_SOURCE_DIR;
  const bench::GameCost built =
      bench::RunChild({(build / "tools/bundle_builder/bundle_builder").string(), "--source",
                       source + "/assets/Bundles", "--out", content.string(), "--version", "1",
                       "--setting", source + "/assets/Resources/AssetBundleSetting.json"},
                      {}, content.parent_path() / "bundle_builder.log");
  if (built.status != 0) throw std::runtime_error("the sample bundles could not be built");
  std::vector<std::string> urls;
  for (const auto& entry : fs::directory_iterator(content / "AOS" / "1")) {
    urls.push_back(contentAddress + "AOS/1/" + entry.path().filename().string());
  }
  return urls;
}

template <typename Measure>
std::vector<double> Rounds(Measure measure) {
  std::vector<double> seconds;
  for (int round = 0; round < kRounds; ++round) seconds.push_back(measure());
  return seconds;
}

// The round of median wall time, so its frame count goes with the time printed.
bench::PacedFrames::Run MedianRun(std::vector<bench::PacedFrames::Run> runs) {
  std::sort(runs.begin(), runs.end(),
            [](const auto& a, const auto& b) { return a.wallSeconds < b.wallSeconds; });
  return runs[runs.size() / 2];
}

}  // namespace

int main(int, char** argv) {
  const fs::path folder = fs::temp_directory_path() / "download_bench";
  fs::remove_all(folder);
  WriteFile(folder / "content" / "big.bin", bench::RandomBytes(kBytes));
  std::vector<uint8_t> bundle =
      engine::BundleArchive::Build({{"big.bin", bench::RandomBytes(kBytes)}});
  const engine::BundleHash bundleHash = engine::BundleHash::Of(bundle);
  WriteFile(folder / "content" / kBigBundle, bundle);
  bundle = {};
  server::ServerSettings settings;
  settings.databasePath = (folder / "backend.db").string();
  settings.contentFolder = (folder / "content").string();
  server::EmbeddedBackend backend;
  std::string error;
  if (!backend.Start(settings, error)) {
    std::fprintf(stderr, "download_bench: %s\n", error.c_str());
    return 1;
  }
  const std::vector<std::string> samples =
      BuildSampleBundles(argv[0], folder / "content", backend.ContentAddress());
  engine::Scene scene;  // the queue's singletons live in a scene
  const std::string fileUrl = backend.ContentAddress() + "big.bin";
  const std::string bundleUrl = backend.ContentAddress() + kBigBundle;
  WithCurl({fileUrl, bundleUrl}, folder / "warm");  // page cache and connection warm for all

  const double curl = bench::Median(Rounds([&] { return WithCurl({fileUrl}, folder / "curl"); }));
  const double game =
      bench::Median(Rounds([&] { return WithWebRequest(fileUrl, folder / "game.bin"); }));
  std::printf("64 MiB to a file: curl %.3f s, WebRequest %.3f s, ratio %.2f\n", curl, game,
              game / curl);

  const double curlBundle =
      bench::Median(Rounds([&] { return WithCurl({bundleUrl}, folder / "curl"); }));
  std::vector<bench::PacedFrames::Run> bundleRuns;
  for (int round = 0; round < kRounds; ++round) {
    bundleRuns.push_back(WithBundleDownload(bundleUrl, bundleHash, folder / "data"));
  }
  const bench::PacedFrames::Run bundleRun = MedianRun(bundleRuns);
  std::printf(
      "64 MiB bundle with its hash check: curl %.3f s, bundle download %.3f s in %d frames, "
      "ratio %.2f\n",
      curlBundle, bundleRun.wallSeconds, bundleRun.frames, bundleRun.wallSeconds / curlBundle);

  const double curlSamples =
      bench::Median(Rounds([&] { return WithCurl(samples, folder / "curl"); }));
  std::vector<bench::PacedFrames::Run> checkRuns, loadRuns;
  for (int round = 0; round < kRounds; ++round) {
    const SampleCheck check = WithBundleCheck(backend.ContentAddress(), folder / "data");
    checkRuns.push_back(check.download);
    loadRuns.push_back(check.load);
  }
  const bench::PacedFrames::Run checkRun = MedianRun(checkRuns);
  const bench::PacedFrames::Run loadRun = MedianRun(loadRuns);
  std::printf(
      "sample bundles' check, %zu files on an empty cache: curl %.3f s, bundle check %.3f s in "
      "%d frames, ratio %.2f; then their loads %.3f s in %d frames\n",
      samples.size(), curlSamples, checkRun.wallSeconds, checkRun.frames,
      checkRun.wallSeconds / curlSamples, loadRun.wallSeconds, loadRun.frames);
  fs::remove_all(folder);
  return 0;
}
