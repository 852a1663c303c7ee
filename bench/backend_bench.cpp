// Measured program: set_user_data from 50 clients, each on its own kept-alive connection, against
// the backend with its database in a file. Prints throughput and the p50/p99 reply times.
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "server/EmbeddedBackend.h"
#include "server/Json.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kClients = 50;
// With 50 clients this makes 50 * 200 = 10000 timed calls when every sign-in succeeds.
constexpr int kCallsPerClient = 200;

// Signs in as a new guest, then sends its calls one after another, each waiting for the previous
// reply. Returns one time in milliseconds per call, or an empty list if the sign-in fails.
std::vector<double> RunClient(int port) {
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);  // as curl, the game's client, does by default
  const auto guest = client.Post("/auth/guest", "{}", "application/json");
  if (!guest || guest->status != 200) {
    std::fprintf(stderr, "guest sign-in failed\n");
    return {};
  }
  const server::Json account = server::Json::parse(guest->body);
  const httplib::Headers headers = {
      {"Authorization", "Bearer " + account["token"].get<std::string>()}};
  const std::string user = account["user_id"].get<std::string>();
  std::vector<double> millis;
  for (int i = 0; i < kCallsPerClient; ++i) {
    const server::Json packet = {{"ITEM", {{"101", {{"QTY", i}}}}}};
    // The packet travels as a string inside the body, so it is serialized once here and again with
    // the body.
    const server::Json body = {{"data", {{"UUID", user}, {"DT", "0"}, {"PACKET", packet.dump()}}}};
    const auto start = Clock::now();
    const auto reply = client.Post("/call/set_user_data", headers, body.dump(), "application/json");
    if (!reply || reply->status != 200) std::fprintf(stderr, "a call failed\n");
    millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return millis;
}

}  // namespace

int main() {
  const auto folder = std::filesystem::temp_directory_path() / "backend_bench";
  // Clears what an earlier run may have left, so the database starts out new.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  server::ServerSettings settings;
  settings.databasePath = (folder / "backend.db").string();
  settings.workerThreads = server::kServerWorkerThreads;
  server::EmbeddedBackend backend;
  std::string error;
  if (!backend.Start(settings, error)) {
    std::fprintf(stderr, "backend_bench: %s\n", error.c_str());
    return 1;
  }
  // Sized before the threads start: each one writes only its own element and the vector never
  // grows, so no lock is needed.
  std::vector<std::vector<double>> results(kClients);
  // This span covers thread start and guest sign-in as well as the calls, and the throughput is
  // computed from it.
  const auto start = Clock::now();
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    // The index is captured by value because the loop changes it while threads run.
    clients.emplace_back([&results, i, port = backend.Port()] { results[i] = RunClient(port); });
  }
  // All threads must finish before their results are read.
  for (auto& client : clients) client.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> all;
  for (const auto& client : results) all.insert(all.end(), client.begin(), client.end());
  // Guards the percentile lookups below, which need at least one element.
  if (all.empty()) return 1;
  std::sort(all.begin(), all.end());
  // The percentiles index the sorted times directly: with 10000 calls, p50 is element 5000 and p99
  // element 9900. Multiplying before dividing keeps the integer arithmetic exact enough.
  std::printf("set_user_data, %d clients: %.0f calls/s, p50 %.2f ms, p99 %.2f ms\n", kClients,
              static_cast<double>(all.size()) / seconds, all[all.size() / 2],
              all[all.size() * 99 / 100]);
  // Stopped before the folder holding its database file is removed.
  backend.Stop();
  std::filesystem::remove_all(folder);
  return 0;
}
