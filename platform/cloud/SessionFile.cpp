/*
 * Keeps the session as a small JSON object on disk. Loading gives nothing unless both texts are
 * present, and saving passes over file-system errors, so callers do not learn of a failed write.
 */
#include "platform/cloud/SessionFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/cloud/BoundedJson.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr auto kOwnerOnly =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

}  // namespace

std::optional<StoredSession> LoadSession(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  const Json stored = ParseBoundedJson(text.str());
  // Types are checked before get, which would throw on a member that is not a string.
  if (!stored.is_object() || !stored.contains("token") || !stored["token"].is_string() ||
      !stored.contains("user_id") || !stored["user_id"].is_string()) {
    return std::nullopt;
  }
  return StoredSession{stored["token"].get<std::string>(), stored["user_id"].get<std::string>()};
}

void SaveSession(const std::string& path, const StoredSession& session) {
  std::error_code ignored;
  if (session.token.empty()) {
    std::filesystem::remove(path, ignored);
    return;
  }
  // Written beside the old file and renamed over it, owner-only before the token goes in.
  const std::string temporary = path + ".tmp";
  // A leftover from an interrupted save could have wider permissions, so it is removed, not
  // reused.
  std::filesystem::remove(temporary, ignored);
  { std::ofstream create(temporary, std::ios::binary); }
  std::filesystem::permissions(temporary, kOwnerOnly, ignored);
  {
    // Truncating keeps the permissions just set, and the inner scope closes the stream so the text
    // is written out before the rename.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << Json{{"token", session.token}, {"user_id", session.userId}}.dump();
  }
  std::filesystem::rename(temporary, path, ignored);
}

}  // namespace platform
