#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

// The folder the content server serves. Request paths are checked before they touch the file
// system: no absolute paths, no "." or ".." segments, and the file found must lie inside the
// folder once links are resolved.
class ContentFolder {
 public:
  explicit ContentFolder(const std::string& root);

  std::optional<std::filesystem::path> Resolve(const std::string& requestPath) const;

 private:
  std::optional<std::filesystem::path> m_Root;  // canonical; none when there is no folder
};

// The Content-Type of a served file, from its extension.
std::string ContentType(const std::filesystem::path& file);

}  // namespace server
