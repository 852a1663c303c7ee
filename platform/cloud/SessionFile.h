#pragma once

#include <optional>
#include <string>

namespace platform {

// The signed-in session kept between runs, as the backend client keeps its account. The file
// is readable by its owner only.
struct StoredSession {
  std::string token;
  std::string userId;
};

std::optional<StoredSession> LoadSession(const std::string& path);
// An empty session removes the file.
void SaveSession(const std::string& path, const StoredSession& session);

}  // namespace platform
