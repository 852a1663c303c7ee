#pragma once

// Runs the game binary as a child, the way a player launches it, and reads what it cost:
// wall time, CPU time and peak RSS (the child's getrusage). Shared by the bench programs
// that measure the whole game from the outside.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct GameCost {
  double wallSeconds = 0;
  double cpuSeconds = 0;  // user + system
  long peakRssKiB = 0;
  int status = -1;
};

inline double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Runs `argv` with `env` added to this process's environment; the child's output goes to
// `logFile`.
// A child still running after `limitSeconds` is killed (status -1).
inline GameCost RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         const std::filesystem::path& logFile, double limitSeconds = 600) {
  std::vector<std::string> environment(env);
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
  std::vector<char*> args, envs;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  for (const std::string& entry : environment) envs.push_back(const_cast<char*>(entry.c_str()));
  args.push_back(nullptr);
  envs.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envs.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
  int status = 0;
  rusage usage{};
  const auto elapsed = [&start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (elapsed() > limitSeconds) kill(pid, SIGKILL);
    usleep(20000);
  }
  GameCost cost;
  cost.wallSeconds = elapsed();
  cost.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  cost.peakRssKiB = usage.ru_maxrss;
  cost.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return cost;
}

// A work folder with the sample bundles built afresh and a warm bundle cache (from one
// first launch); every run gets a fresh data folder holding only a copy of that cache.
class GameBench {
 public:
  // `benchProgram` is argv[0]: the game and the bundle builder sit beside bench/ in the
  // same build tree.
  explicit GameBench(const char* benchProgram)
      : m_Build(std::filesystem::absolute(benchProgram).parent_path().parent_path()),
        m_Work(std::filesystem::temp_directory_path() /
               ("shelter-bench-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(m_Work);
    std::filesystem::create_directories(m_Work);
    const std::string source = QM_SOURCE_DIR;
    const GameCost built =
        RunChild({(m_Build / "tools/bundle_builder/bundle_builder").string(), "--source",
                  source + "/assets/Bundles", "--out", (m_Work / "content").string(), "--version",
                  "1", "--setting", source + "/assets/Resources/AssetBundleSetting.json"},
                 {}, m_Work / "bundle_builder.log");
    if (built.status != 0) throw std::runtime_error("the bundles could not be built");
    std::filesystem::copy(source + "/server/fixtures/content", m_Work / "content",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    // One first launch fills the cache; only the cache is kept.
    const std::filesystem::path warm = FreshData();
    Check(Launch({"--script", Script("warm-cache.script")}, warm), "warming the bundle cache");
    std::filesystem::rename(warm / "shelter/BundleCache", m_Work / "BundleCache");
  }
  ~GameBench() { std::filesystem::remove_all(m_Work); }
  GameBench(const GameBench&) = delete;
  GameBench& operator=(const GameBench&) = delete;

  static std::string Script(const std::string& name) {
    return std::string(QM_SOURCE_DIR) + "/bench/scripts/" + name;
  }

  // A copy of the script `name` that waits `seconds` more at its end.
  std::string ScriptWaiting(const std::string& name, double seconds) const {
    const std::filesystem::path copy = m_Work / ("wait-" + name);
    std::ifstream in(Script(name));
    std::ofstream out(copy);
    out << in.rdbuf() << "\nwait " << seconds << "\n";
    return copy.string();
  }

  // A fresh data folder holding only the warm bundle cache (empty before the cache exists).
  std::filesystem::path FreshData() {
    const std::filesystem::path data = m_Work / ("data-" + std::to_string(m_Runs++));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "shelter");
    if (std::filesystem::exists(m_Work / "BundleCache"))
      std::filesystem::copy(m_Work / "BundleCache", data / "shelter/BundleCache",
                            std::filesystem::copy_options::recursive);
    return data;
  }

  // The game headless, in English, on `data`, with `options` (a script or a bot run).
  GameCost Launch(const std::vector<std::string>& options, const std::filesystem::path& data,
                  double limitSeconds = 600) {
    std::vector<std::string> argv{(m_Build / "app/shelter").string(), "--headless", "--seed", "1"};
    argv.insert(argv.end(), options.begin(), options.end());
    return RunInGameEnvironment(argv, data, limitSeconds);
  }

  // `argv` (the game, or a bench program that plays it in-process) with the environment a
  // game launch gets on `data`; its output goes to Log().
  GameCost RunInGameEnvironment(const std::vector<std::string>& argv,
                                const std::filesystem::path& data, double limitSeconds = 600) {
    const GameCost cost =
        RunChild(argv,
                 {"LANG=en_US.UTF-8", "TZ=Asia/Seoul", "SDL_VIDEODRIVER=offscreen",
                  "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=0", "XDG_DATA_HOME=" + data.string(),
                  "SHELTER_CONTENT=" + (m_Work / "content").string()},
                 m_Work / "game.log", limitSeconds);
    return cost;
  }

  // A script run on a fresh data folder.
  GameCost RunScript(const std::string& script) {
    const std::filesystem::path data = FreshData();
    const GameCost cost = Launch({"--script", script}, data);
    std::filesystem::remove_all(data);
    return Check(cost, script);
  }

  // Fails loudly with the game's output when the run did not exit 0.
  GameCost Check(const GameCost& cost, const std::string& what) const {
    if (cost.status == 0) return cost;
    std::ifstream log(m_Work / "game.log");
    std::fprintf(stderr, "%s failed (exit status %d):\n", what.c_str(), cost.status);
    std::fputs(std::string(std::istreambuf_iterator<char>(log), {}).c_str(), stderr);
    throw std::runtime_error(what + " failed");
  }

  std::filesystem::path Log() const { return m_Work / "game.log"; }

 private:
  std::filesystem::path m_Build;
  std::filesystem::path m_Work;
  int m_Runs = 0;
};

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace bench
