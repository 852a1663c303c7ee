// Downloads one 64 MiB file from the embedded content server twice, with curl's command
// line and with WebRequest checked once a frame as the game does, and prints the ratio.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/http/WebRequest.h"
#include "server/EmbeddedBackend.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr size_t kBytes = 64u << 20;
constexpr auto kFrame = std::chrono::microseconds(16667);

void WriteRandomFile(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::mt19937_64 random(7);
  std::vector<uint64_t> words(kBytes / sizeof(uint64_t));
  for (uint64_t& w : words) w = random();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(kBytes));
}

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double WithCurl(const std::string& url, const fs::path& out) {
  const std::string command = "curl -s -o '" + out.string() + "' '" + url + "'";
  const auto start = Clock::now();
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "curl failed\n");
  return Seconds(start);
}

double WithWebRequest(const std::string& url, const fs::path& out) {
  engine::WebRequest::Options options;
  options.url = url;
  options.downloadFile = out;
  const auto start = Clock::now();
  engine::WebRequest request(std::move(options));
  request.Send();
  while (!request.IsDone()) std::this_thread::sleep_for(kFrame);
  if (!request.Error().empty()) std::fprintf(stderr, "download: %s\n", request.Error().c_str());
  return Seconds(start);
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / "download_bench";
  fs::remove_all(folder);
  WriteRandomFile(folder / "content" / "big.bin");
  server::ServerSettings settings;
  settings.databasePath = (folder / "backend.db").string();
  settings.contentFolder = (folder / "content").string();
  server::EmbeddedBackend backend;
  std::string error;
  if (!backend.Start(settings, error)) {
    std::fprintf(stderr, "download_bench: %s\n", error.c_str());
    return 1;
  }
  const std::string url = backend.ContentAddress() + "big.bin";
  WithCurl(url, folder / "warm.bin");  // page cache and connection warm for both
  const double curl = WithCurl(url, folder / "curl.bin");
  const double game = WithWebRequest(url, folder / "game.bin");
  std::printf("64 MiB to a file: curl %.3f s, WebRequest %.3f s, ratio %.2f\n", curl, game,
              game / curl);
  fs::remove_all(folder);
  return 0;
}
