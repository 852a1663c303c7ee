/*
 * Turns the command line into server settings, starting from the struct's defaults. Flags are
 * handled in order and the first bad one ends parsing with `error` set. A repeated flag overrides
 * its earlier value, except that provider secrets from several files are merged by name.
 */
#include "server/ServerSettings.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

#include "server/Json.h"

namespace server {
namespace {

// The expected file nests two objects, the outer one and `PROVIDERS`, which fits within this
// limit.
constexpr int kSecretsDepthLimit = 4;

std::optional<int> ReadPort(std::string_view text) {
  int port = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The whole text must be the number: "80x" stops early at the x and is refused, as are "" and
  // "70000".
  if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) {
    return std::nullopt;
  }
  return port;
}

}  // namespace

bool LoadSecretsFile(const std::string& path, ServerSettings& settings, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the secrets file " + path;
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  const auto secrets = ParseLimitedJson(text.str(), kSecretsDepthLimit);
  if (!secrets || !secrets->is_object()) {
    error = "the secrets file is not a JSON object";
    return false;
  }
  // A file without `ADMIN_KEY` sets the key to empty, even if an earlier file gave one.
  settings.adminKey = TextMember(*secrets, "ADMIN_KEY");
  const auto providers = secrets->find("PROVIDERS");
  if (providers != secrets->end() && providers->is_object()) {
    for (const auto& [name, secret] : providers->items()) {
      if (secret.is_string()) settings.providerSecrets[name] = secret.get<std::string>();
    }
  }
  return true;
}

std::optional<ServerSettings> ParseServerArguments(int argc, const char* const* argv,
                                                   std::string& error) {
  ServerSettings settings;
  // Replaces the struct's default of 8, which suits a single player, with the 64 meant for many
  // clients.
  settings.workerThreads = kServerWorkerThreads;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    // Handled before the check for a following value, because this flag takes none and may come
    // last.
    if (flag == "--test-mode") {
      settings.testMode = true;
      continue;
    }
    if (i + 1 >= argc) {
      error = "missing value after " + std::string(flag);
      return std::nullopt;
    }
    const std::string value = argv[++i];
    if (flag == "--database") {
      settings.databasePath = value;
    } else if (flag == "--server-data") {
      settings.serverDataFile = value;
    } else if (flag == "--content") {
      settings.contentFolder = value;
    } else if (flag == "--secrets") {
      // The loader has already set `error`, so its message is passed on unchanged.
      if (!LoadSecretsFile(value, settings, error)) return std::nullopt;
    } else if (flag == "--port") {
      const auto port = ReadPort(value);
      if (!port) {
        error = "bad port " + value;
        return std::nullopt;
      }
      settings.port = *port;
    } else {
      error = "unknown flag " + std::string(flag);
      return std::nullopt;
    }
  }
  return settings;
}

}  // namespace server
