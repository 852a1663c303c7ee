#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace server {

// Request workers of a server for many clients (the program and the load benchmark): a
// kept-alive connection holds its worker.
constexpr std::size_t kServerWorkerThreads = 64;

struct ServerSettings {
  std::string databasePath = ":memory:";
  // The server data document the database starts with (JSON); empty: an empty document.
  std::string serverDataFile;
  // The bundle builder's output, served under /content/; empty: no content.
  std::string contentFolder;
  // Required by the upload callables and the fault switch; empty refuses them all.
  std::string adminKey;
  // Secret of each sign-in provider ("Google", "Facebook", "Apple"), shared with its stand-in.
  std::map<std::string, std::string> providerSecrets;
  // Enables fault injection.
  bool testMode = false;
  // 0 picks a free port.
  int port = 0;
  // Requests served at once. The default suits the game's own backend, which serves one player
  // whose calls close their connections; each idle worker still costs a thread stack.
  std::size_t workerThreads = 8;
  std::size_t maxBodyBytes = 1 << 20;
  // A request's head and body must arrive within this from its first byte.
  std::chrono::milliseconds requestReadLimit{10'000};
  // A user document never grows past these: a change that would is refused. A real player's
  // document stays far below (a few hundred members, tens of KiB).
  std::size_t maxDocumentBytes = 2 << 20;
  std::size_t maxDocumentMembers = 100'000;
  // Analytics events: a signed-in user's events per minute, and the size of one event's
  // parameters (members, and bytes as JSON text). The game sends a few per minute.
  int eventsPerMinute = 120;
  std::size_t maxEventParams = 50;
  std::size_t maxEventParamsBytes = 4096;
  // New guest accounts per client address and hour; a device makes one.
  int guestSignUpsPerHour = 100;
  int maxJsonDepth = 32;
  // A session unused for this long is forgotten; the game then signs in again (a guest gets a
  // new account, a provider account its own).
  std::chrono::milliseconds sessionIdleLimit = std::chrono::hours(24 * 180);
  // Milliseconds since 1970 UTC; empty: the system clock. Tests pin it.
  std::function<std::int64_t()> clock;
};

// Reads the program's flags:
//   --database PATH  --server-data FILE  --content DIR  --secrets FILE  --port N  --test-mode
// The secrets file is JSON {"ADMIN_KEY": text, "PROVIDERS": {name: secret}}, so that no key
// shows in the process list. On a bad flag returns none with `error` set.
std::optional<ServerSettings> ParseServerArguments(int argc, const char* const* argv,
                                                   std::string& error);

// Reads a secrets file into `settings`; false with `error` set when it is unreadable.
bool LoadSecretsFile(const std::string& path, ServerSettings& settings, std::string& error);

}  // namespace server
